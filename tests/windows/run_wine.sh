#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Runs the Windows build's tests under Wine on a private desktop
# (../e2e/desktop.sh): a fresh Wine prefix in the desktop's scratch folder,
# Wine's sound going to the desktop's PulseAudio null sink.
#
#   run_wine.sh BUILD_DIR [CTEST_ARGS...]
set -euo pipefail

build_dir=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ZUPPIX_DESKTOP_WORK:-}" ]; then
    # The whole run: the prefix, every test program and both scenarios.
    export ZUPPIX_DESKTOP_LIMIT=${ZUPPIX_DESKTOP_LIMIT:-1800}
    exec "$here/../e2e/desktop.sh" "$0" "$build_dir" "$@"
fi

export WINEPREFIX=$ZUPPIX_DESKTOP_WORK/wine
export WINEARCH=win64
export WINEDEBUG=-all
# No .NET or browser engine: nothing here needs them, and Wine would offer to
# download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Every Wine process ends, and the prefix is saved, before the desktop goes.
# Neither step may change the run's status: --kill fails when no server runs.
trap 'status=$?; wineserver --kill 2>/dev/null || true; wineserver --wait 2>/dev/null || true; exit $status' EXIT
started=$SECONDS
wineboot --init >"$ZUPPIX_DESKTOP_WORK/wineboot.log" 2>&1
wineserver --wait
echo "wine: prefix ready in $((SECONDS - started)) s ($(wine --version))"

ctest --test-dir "$build_dir" --output-on-failure "$@"

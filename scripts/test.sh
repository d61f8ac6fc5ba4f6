#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds and runs every test of the Linux program
# headless, normal and sanitized. --windows then also cross-builds the Windows
# program and runs its tests under Wine; the first such run on a machine builds
# the cached Qt for Windows (the README says how long), later runs reuse it.
#
#   ./scripts/test.sh             the Linux program's tests
#   ./scripts/test.sh --windows   those, then the Windows program's
set -euo pipefail
source "$(dirname "$0")/setup.sh"

windows=false
while [ $# -gt 0 ]; do
    case $1 in
        --windows) windows=true ;;
        *) zuppix_usage "[--windows]" ;;
    esac
    shift
done

# What the tests need beyond the build: the private desktops, the Wayland
# test's and the licence check's tools.
zuppix_setup
zuppix_install_tools "${zuppix_desktop_tools[@]}" "${zuppix_wayland_tools[@]}" "${zuppix_licence_tools[@]}"

# Presets, build folders and test selections: CMakePresets.json.
cd "$ZUPPIX_ROOT"
echo "test.sh: packages in place after $SECONDS s"
zuppix_build dev "$ZUPPIX_ROOT/build"
echo "test.sh: built after $SECONDS s"

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of their own. Any finding fails the run. The end-to-end tests are
# left to the normal build: they time real clicks, which the checks slow down.
# The preset's options halt on any finding; each suppression file
# (tests/*.supp) says what it hides and why.
# That build compiles while the developer build's tests run: they spend most
# of their time waiting on real time, and the whole suite passes beside a
# build that keeps both cores busy. Its output is shown only if it fails.
mkdir -p "$ZUPPIX_ROOT/build-asan"
asan_log=$ZUPPIX_ROOT/build-asan/test-build.log
zuppix_build asan "$ZUPPIX_ROOT/build-asan" >"$asan_log" 2>&1 &
asan_build=$!
status=0
ctest --preset dev --parallel "$(nproc)" || status=$?
if ! wait "$asan_build"; then
    cat "$asan_log"
    echo "test.sh: the sanitizer build failed" >&2
    exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
echo "test.sh: the developer build's tests passed and the sanitizer build was ready after $SECONDS s"
ctest --preset asan --parallel "$(nproc)"
echo "test.sh: the Linux program's tests passed after $SECONDS s"

# The Windows program: cross-built with a static Qt made from Debian's Qt
# source, then tested under Wine on a private desktop.
if $windows; then
    "$ZUPPIX_ROOT/scripts/windows.sh" --test
    echo "test.sh: the Windows program's tests passed after $SECONDS s"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Cross-builds Zuppix for 64-bit Windows: zuppix.exe, its tests and the NSIS
# installer, in build-windows/. The first run also builds a static Qt for
# Windows from Debian's Qt source into a cache outside the repository (the
# README says how long); every later run reuses it.
#
#   ./scripts/windows.sh            prepare Qt if needed, build zuppix.exe and the installer
#   ./scripts/windows.sh --qt-only  only prepare the cached Qt
#   ./scripts/windows.sh --test     also run the Windows tests under Wine
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

windows_qt_only=0
windows_test=0
while [ $# -gt 0 ]; do
    case $1 in
        --qt-only) windows_qt_only=1 ;;
        --test) windows_test=1 ;;
        *) zuppix_usage "[--qt-only] [--test]" ;;
    esac
    shift
done

zuppix_setup
source "$ZUPPIX_ROOT/packaging/windows/windows-qt.sh"
windows_prepare_qt
[ "$windows_qt_only" -eq 1 ] && exit 0

# Zuppix itself, its tests and the installer, with the cached Qt (preset
# "windows", which finds that Qt through ZUPPIX_WINDOWS_QT); the tests run
# through Wine.
ZUPPIX_WINDOWS_BUILD=${ZUPPIX_WINDOWS_BUILD:-$ZUPPIX_ROOT/build-windows}
export ZUPPIX_WINDOWS_QT
started=$SECONDS
zuppix_build windows "$ZUPPIX_WINDOWS_BUILD"
echo "Windows build: $ZUPPIX_WINDOWS_BUILD/bin/zuppix.exe and $(basename "$ZUPPIX_WINDOWS_BUILD"/zuppix-*-setup.exe) in $((SECONDS - started)) s"

if [ "$windows_test" -eq 1 ]; then
    zuppix_install_missing "${zuppix_windows_test_packages[@]}"
    zuppix_install_tools "${zuppix_desktop_tools[@]}"
    "$ZUPPIX_ROOT/tests/windows/run_wine.sh" "$ZUPPIX_WINDOWS_BUILD" --parallel "$(nproc)"
fi

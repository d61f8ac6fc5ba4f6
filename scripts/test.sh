#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test of the Linux program
# headless, normal and sanitized. --windows then also cross-builds the Windows
# program and runs its tests under Wine; the first such run on a machine builds
# the cached Qt for Windows (about 37 minutes on two cores), later runs reuse it.
#
#   ./scripts/test.sh             the Linux program's tests
#   ./scripts/test.sh --windows   those, then the Windows program's
set -euo pipefail
windows=false
case "${1:-}" in
    "") ;;
    --windows) windows=true ;;
    *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "usage: $0 [--windows]" >&2; exit 2; }
source "$(dirname "$0")/setup.sh"

# What the tests need beyond the build, one package a line.
test_packages=(
    xvfb
    openbox
    pulseaudio
    pulseaudio-utils
    xdotool
    x11-utils
    python3
    # The Wayland test: a headless compositor, Qt's Wayland platform, and the
    # accessibility bus and Python modules it presses buttons and reads
    # screenshots with.
    weston
    qt6-wayland
    dbus-daemon
    at-spi2-core
    python3-pyatspi
    python3-pil
)
zuppix_install_missing "${test_packages[@]}"

zuppix_build -DBUILD_TESTING=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZUPPIX_BUILD" --output-on-failure --parallel "$(nproc)"

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of their own. Any finding fails the run. The end-to-end test is
# left to the normal build: it times real clicks, which the checks slow down.
ZUPPIX_BUILD=${ZUPPIX_ASAN_BUILD:-$ZUPPIX_ROOT/build-asan} zuppix_build -DBUILD_TESTING=ON -DZUPPIX_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
# Each suppression file says what it hides and why.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$ZUPPIX_ROOT/tests/ubsan.supp
export LSAN_OPTIONS=suppressions=$ZUPPIX_ROOT/tests/lsan.supp:print_suppressions=0
ctest --test-dir "${ZUPPIX_ASAN_BUILD:-$ZUPPIX_ROOT/build-asan}" --output-on-failure --parallel "$(nproc)" -LE e2e

# The Windows program: cross-built with a static Qt made from Debian's Qt
# source, then tested under Wine on a private desktop.
if $windows; then
    "$ZUPPIX_ROOT/scripts/windows.sh" --test
fi

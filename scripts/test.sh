#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test headless.
set -euo pipefail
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
)
zuppix_install_missing "${test_packages[@]}"

zuppix_build -DBUILD_TESTING=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZUPPIX_BUILD" --output-on-failure --parallel "$(nproc)"

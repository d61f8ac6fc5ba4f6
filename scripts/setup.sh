#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Installs whatever Debian packages the build needs and are missing, and
# defines zuppix_install_missing and zuppix_build (configure with one of
# CMakePresets.json's presets and build). Sourced by the other scripts; quick
# when everything is already in place.
set -euo pipefail

ZUPPIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The developer build's folder (preset "dev").
ZUPPIX_BUILD=$ZUPPIX_ROOT/build

# qt6-l10n-tools and qt6-tools-dev build the translations; qt6-translations-l10n
# holds Qt's own dialog texts in the player's language. libpulse-dev gives the
# sound server's headers only: the library is loaded at run time.
zuppix_packages=(cmake g++ make qt6-base-dev libpulse-dev libgl-dev fonts-liberation2
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)

zuppix_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# zuppix_build PRESET FOLDER [CMAKE_ARGS...]: configures FOLDER with the preset
# (the arguments adding to it) and builds everything there.
zuppix_build() {
    local preset=$1 folder=$2
    shift 2
    cmake -S "$ZUPPIX_ROOT" --preset "$preset" -B "$folder" "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}

zuppix_install_missing "${zuppix_packages[@]}"

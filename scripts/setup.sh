#!/usr/bin/env bash
# Installs whatever Debian packages the build needs and are missing, and
# defines zuppix_install_missing and zuppix_build (configure and build in
# $ZUPPIX_BUILD, build/ by default). Sourced by run.sh and test.sh; quick when
# everything is already in place.
set -euo pipefail

ZUPPIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZUPPIX_BUILD=${ZUPPIX_BUILD:-$ZUPPIX_ROOT/build}

zuppix_packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev libgl-dev fonts-liberation2)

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

zuppix_build() {
    cmake -S "$ZUPPIX_ROOT" -B "$ZUPPIX_BUILD" "$@" >/dev/null
    cmake --build "$ZUPPIX_BUILD" --parallel "$(nproc)"
}

zuppix_install_missing "${zuppix_packages[@]}"

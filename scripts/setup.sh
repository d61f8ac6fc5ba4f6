# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# What the scripts share, sourced by each: where things are, and functions that
# install what is missing and build. Sourcing it only defines; nothing is
# installed until a function is called, and the caller's shell options are its own.
#
#   zuppix_setup                      install what the build needs
#   zuppix_install_missing PACKAGE... install those packages not yet installed
#   zuppix_install_tools TOOLS...     the same for PACKAGE:TOOL lists (scripts/packages.sh)
#   zuppix_build PRESET FOLDER [ARGS] configure FOLDER with a preset and build it
#   zuppix_usage TEXT                 say how the script is used and stop (status 2)

ZUPPIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The developer build's folder (preset "dev").
ZUPPIX_BUILD=$ZUPPIX_ROOT/build

source "$ZUPPIX_ROOT/scripts/packages.sh"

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

zuppix_install_tools() {
    local item packages=()
    for item in "$@"; do
        packages+=("${item%%:*}")
    done
    zuppix_install_missing $(printf '%s\n' "${packages[@]}" | sort -u)
}

zuppix_setup() {
    zuppix_install_missing "${zuppix_build_packages[@]}"
}

zuppix_build() {
    local preset=$1 folder=$2
    shift 2
    cmake -S "$ZUPPIX_ROOT" --preset "$preset" -B "$folder" "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}

zuppix_usage() {
    echo "usage: $(basename "$0") $*" >&2
    exit 2
}

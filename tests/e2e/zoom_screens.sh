#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# The game at fit on private desktops of several sizes (zoom_check.py).
#
#   zoom_screens.sh PROGRAM_DIR [SCREENSHOT_DIR]
set -euo pipefail

program_dir=$(cd "$1" && pwd)
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/need_tools.sh"
need_tools "${zuppix_desktop_tools[@]}"

# WIDTHxHEIGHT:QT_SCALE_FACTOR
for screen in 1024x768:1 1920x1080:1 3840x2160:1 1024x768:2; do
    size=${screen%%:*}
    scale=${screen##*:}
    shot=()
    [ -n "$shots" ] && shot=("$shots/zoom-$size-scale$scale.png")
    ZUPPIX_DESKTOP_SIZE=$size QT_SCALE_FACTOR=$scale \
        "$here/desktop.sh" python3 "$here/zoom_check.py" "$program_dir" "${shot[@]}"
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Plays the real zuppix on a private desktop (desktop.sh) with player.py.
#
#   run_e2e.sh PROGRAM_DIR [--zoom=1|fit] [--pause | --german]   (ZUPPIX_DESKTOP_SIZE sets the screen)
set -euo pipefail

program_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/need_tools.sh"
need_tools "${zuppix_desktop_tools[@]}"

exec "$here/desktop.sh" python3 "$here/player.py" "$program_dir" "${@:2}"

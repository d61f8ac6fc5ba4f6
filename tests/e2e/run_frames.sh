#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Plays a level of the real zuppix on a private desktop and checks its targets'
# frames against the X server's own reports (frames.py).
#
#   run_frames.sh PROGRAM_DIR PRESENT_WATCH [--zoom=1|fit]
set -euo pipefail

program_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/need_tools.sh"
need_tools "${zuppix_desktop_tools[@]}"

exec "$here/desktop.sh" python3 "$here/frames.py" "$program_dir" "${@:2}"

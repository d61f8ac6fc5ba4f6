#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Plays the real zuppix on a private desktop at chosen delays and checks the
# reaction history it exports (reactions.py) against the X server's frame
# reports, heard by PRESENT_WATCH.
#
#   run_reactions.sh PROGRAM_DIR PRESENT_WATCH
set -euo pipefail

program_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/need_tools.sh"
need_tools "${zuppix_desktop_tools[@]}"

exec "$here/desktop.sh" python3 "$here/reactions.py" "$program_dir" "$2"

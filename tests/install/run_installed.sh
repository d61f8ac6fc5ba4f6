#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and plays the installed program on
# a private desktop (../e2e/desktop.sh) with installed.py.
#
#   run_installed.sh BUILD_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../e2e/need_tools.sh"
need_tools "${zuppix_desktop_tools[@]}"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/zuppix-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

"$here/../e2e/desktop.sh" python3 "$here/installed.py" "$prefix"

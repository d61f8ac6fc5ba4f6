#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Every file of the repository says its copyright and licence: SPDX lines at
# the top of sources and scripts, .reuse/dep5 for pictures, sounds, data and
# documents.
#
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/need_tools.sh"
# In a clone, reuse asks git which files are the repository's: without it,
# every build folder inside the tree would be linted too.
if [ -e "$1/.git" ]; then
    need_tools "${zuppix_licence_tools[@]}"
else
    need_tools reuse:reuse
fi
exec reuse --root "$1" lint

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Strips as Debian's dh_strip does: the symbols and the compilers' .comment and
# .note sections, which lintian notes as unneeded. scripts/package.sh makes it
# the package build's strip.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"

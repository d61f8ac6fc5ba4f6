#!/bin/sh
# Strips as Debian's dh_strip does: the symbols and the compilers' .comment and
# .note sections, which lintian notes as unneeded. scripts/package.sh makes it
# the package build's strip.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"

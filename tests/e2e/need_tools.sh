# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Sourced by the scripts that start a private desktop or compositor. A missing
# tool fails the test, naming the Debian package that brings it, unless the run
# asked to skip this very test: ZUPPIX_SKIP_TESTS lists test names (spaces or
# commas between them), and a test named there ends with 77, which ctest
# reports as skipped. ZUPPIX_TEST is the test's name (tests/CMakeLists.txt).
#
#   need_tools PACKAGE:TOOL...
# TOOL is a command, a path (a shell pattern) that must exist, or py:MODULE,
# a module Debian's Python must import.
# The lists of what each kind of test needs (zuppix_desktop_tools: what
# tests/e2e/desktop.sh starts and the players look, click and listen with).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/packages.sh"

need_tools() {
    local test=${ZUPPIX_TEST:-$(basename "$0")} item package tool
    local missing=()
    for item in "$@"; do
        package=${item%%:*}
        tool=${item#*:}
        case $tool in
            py:*) /usr/bin/python3 -c "import ${tool#py:}" 2>/dev/null && continue ;;
            /*) compgen -G "$tool" >/dev/null && continue ;;
            *) command -v "$tool" >/dev/null && continue ;;
        esac
        missing+=("${tool/#py:/Python module } (Debian package $package)")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "$test: missing $(printf '%s, ' "${missing[@]}" | sed 's/, $//')"
    # Unset is the usual case; the sourcing scripts run with set -u.
    local skip skips=${ZUPPIX_SKIP_TESTS:-}
    for skip in ${skips//,/ }; do
        if [ "$skip" = "$test" ]; then
            echo "$test: skipped, as ZUPPIX_SKIP_TESTS asks"
            exit 77
        fi
    done
    echo "$test: scripts/test.sh installs what is missing; ZUPPIX_SKIP_TESTS=$test skips this test instead"
    exit 1
}

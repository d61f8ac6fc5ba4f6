# Sourced by the scripts that start a private desktop: ends the script with 77
# (ctest's "skipped") when a tool is missing on a developer's machine, and
# with a failure on CI, which must not skip.
#
#   need_tools WHO TOOL...
need_tools() {
    local who=$1 tool
    shift
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "$who: missing ${missing[*]} (scripts/test.sh installs them)"
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
}

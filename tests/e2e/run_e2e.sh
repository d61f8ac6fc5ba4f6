#!/usr/bin/env bash
# Plays the real zuppix on a private desktop (desktop.sh) with player.py.
#
#   run_e2e.sh PROGRAM_DIR
set -euo pipefail

program_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

missing=()
for tool in Xvfb openbox pulseaudio pactl parec xdotool xprop python3 timeout; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "e2e: missing ${missing[*]} (scripts/test.sh installs them)"
    # A developer's machine may lack them; CI must not skip.
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

exec "$here/desktop.sh" python3 "$here/player.py" "$program_dir"

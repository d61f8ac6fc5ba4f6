#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Runs wayland.py against the real zuppix under a headless weston (pixman
# renderer, so its screenshots have pixels), on a private session bus with the
# accessibility bus: a headless compositor has no input devices, so the test
# presses buttons and menu items through the accessibility interface, as a
# screen reader would. SCRIPT (wayland.py unless given) is the player, given
# the program folder and the rest of the arguments.
#
#   run_wayland.sh PROGRAM_DIR [SCRIPT [ARGS...]]
set -euo pipefail

program_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
limit=${ZUPPIX_WAYLAND_LIMIT:-150} # seconds for the whole run; the servers die with it

source "$here/../e2e/need_tools.sh"
need_tools "${zuppix_wayland_tools[@]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/zuppix-wayland.XXXXXX")
weston_pid=
stop_all() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ] && [ -s "$work/weston.log" ]; then
        echo "--- weston.log"; tail -n 20 "$work/weston.log"
    fi
    rm -rf "$work"
    exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

mkdir -m 700 "$work/run" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run ZUPPIX_WAYLAND_WORK=$work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# No sound server here: the clips stay silent, which the program allows.
export PULSE_SERVER=unix:$work/run/no-pulse

# No panel, so the maximised window can fill the whole output; a background
# colour the game never uses shows wherever its window is not.
cat >"$work/weston.ini" <<INI
[core]
shell=desktop-shell.so
[shell]
panel-position=none
background-color=0xff336699
INI
# --debug lets weston-screenshooter take pictures of the output, and
# weston-debug read its timeline of repaints.
timeout "$limit" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=wayland-zuppix --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
end=$((SECONDS + 20))
until [ -S "$XDG_RUNTIME_DIR/wayland-zuppix" ] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log"; do
    kill -0 "$weston_pid" 2>/dev/null || { echo "wayland: weston ended"; exit 1; }
    [ $SECONDS -lt $end ] || { echo "wayland: weston did not start"; exit 1; }
    sleep 0.1
done
export WAYLAND_DISPLAY=wayland-zuppix
echo "wayland: headless weston on $WAYLAND_DISPLAY"

timeout -k 5 "$limit" dbus-run-session -- /usr/bin/python3 "$here/${2:-wayland.py}" "$program_dir" "${@:3}"

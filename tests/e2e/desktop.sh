#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Runs a command on a private desktop: an X server (Xvfb) with a window manager
# (openbox, so that "maximised" means something) and a PulseAudio whose output
# is a null sink. Everything started here is stopped when the command ends.
#
#   desktop.sh COMMAND [ARGS...]
#
# The command finds DISPLAY and PULSE_SERVER set, the sink's monitor in
# ZUPPIX_MONITOR and a scratch folder in ZUPPIX_DESKTOP_WORK; HOME and
# XDG_RUNTIME_DIR point inside that folder, so nothing touches the user's own.
# ZUPPIX_DESKTOP_SIZE picks the screen's size (WIDTHxHEIGHT, 1280x1024 unless set).
set -euo pipefail

limit=${ZUPPIX_DESKTOP_LIMIT:-150} # seconds for the whole run; the servers die with it
size=${ZUPPIX_DESKTOP_SIZE:-1280x1024}
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "desktop: ZUPPIX_DESKTOP_SIZE must be WIDTHxHEIGHT, not '$size'"; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zuppix-desktop.XXXXXX")
pids=()

stop_all() {
    local status=$?
    trap - EXIT INT TERM
    # Last started, first stopped: the window manager before its X server.
    local i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

wait_for() { # seconds, what, command...
    local seconds=$1 what=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || { echo "desktop: $what did not start"; exit 1; }
        sleep 0.1
    done
}

mkdir -m 700 "$work/run" "$work/home"
export ZUPPIX_DESKTOP_WORK=$work
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
# No session bus: nothing may start a dbus-daemon that outlives the run.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/run/no-bus

# X server on a display number it picks itself, so parallel runs never clash.
timeout "$limit" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 60 "Xvfb" test -s "$work/display"
export DISPLAY=:$(head -n 1 "$work/display")
# A loaded machine may be slow to let a client in: wait until one gets in.
wait_for 60 "Xvfb" xprop -root

# Under load openbox may still give up at once ("Failed to open the display"):
# it is started again until it manages the screen.
timeout "$limit" openbox --sm-disable >>"$work/openbox.log" 2>&1 &
pids+=($!)
end=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    [ $SECONDS -lt $end ] || { echo "desktop: openbox did not start"; exit 1; }
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then
        wait "${pids[-1]}" 2>/dev/null || true
        echo "desktop: openbox ended before managing the screen; starting it again" >>"$work/openbox.log"
        timeout "$limit" openbox --sm-disable >>"$work/openbox.log" 2>&1 &
        pids[${#pids[@]} - 1]=$!
    fi
    sleep 0.1
done

# PulseAudio as the user root is here (no --system), on a private socket.
cat >"$work/pulse.pa" <<PA
load-module module-null-sink sink_name=zuppix_desktop rate=44100 channels=1
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/run/pulse.sock
set-default-sink zuppix_desktop
PA
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf
export PULSE_SERVER=unix:$work/run/pulse.sock
export ZUPPIX_MONITOR=zuppix_desktop.monitor
timeout "$limit" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n -F "$work/pulse.pa" \
    >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
wait_for 20 "PulseAudio" pactl info

echo "desktop: X display $DISPLAY, sound server $PULSE_SERVER"
timeout -k 5 "$limit" "$@"

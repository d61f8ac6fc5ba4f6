#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Soak: the real program under Xvfb for a long run (default 30 minutes) with
# its animations going, its clips playing into a null sink and targets being
# played by mouse clicks, sampling its resident memory. Reports how much it
# grew after the first minute; the goal is under 2 MB. It passes only if it
# really played: the player's clicks all went through, and the reaction
# history gained targets, levels completed and levels lost.
#   bench/soak.sh [seconds] [samples.csv]
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

args=("$@")
duration=1800
samples=""
positional=0
while [ $# -gt 0 ]; do
    case $1 in
        -*) zuppix_usage "[seconds] [samples.csv]" ;;
        *)  case $positional in
                0) duration=$1 ;;
                1) samples=$1 ;;
                *) zuppix_usage "[seconds] [samples.csv]" ;;
            esac
            positional=$((positional + 1)) ;;
    esac
    shift
done
interval=5
warmup=60
goal_kb=2048

if [ -z "${ZUPPIX_DESKTOP_WORK:-}" ]; then
    zuppix_setup
    zuppix_install_tools "${zuppix_desktop_tools[@]}"
    ZUPPIX_SOAK_BUILD=${ZUPPIX_SOAK_BUILD:-$ZUPPIX_ROOT/build-soak}
    [ -f "$ZUPPIX_SOAK_BUILD/CMakeCache.txt" ] || cmake -S "$ZUPPIX_ROOT" -B "$ZUPPIX_SOAK_BUILD" >/dev/null
    cmake --build "$ZUPPIX_SOAK_BUILD" --target zuppix --parallel "$(nproc)" >/dev/null
    export ZUPPIX_SOAK_BUILD
    # Again on a private desktop: an X server, a window manager and a sound
    # server with a null sink, so the clips really play.
    ZUPPIX_DESKTOP_LIMIT=$((duration + 120)) exec "$ZUPPIX_ROOT/tests/e2e/desktop.sh" "$0" "${args[@]}"
fi

work=$ZUPPIX_DESKTOP_WORK
[ -n "$samples" ] || samples=$work/samples.csv
game_pid="" driver_pid=""
cleanup() {
    local pid
    for pid in "$driver_pid" "$game_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# A copy of the program folder, so the run never touches the build's scores.
cp -r "$ZUPPIX_SOAK_BUILD/bin" "$work/program"
# The history's rows as CSV (the header first), as the program exports them.
history() { (cd "$work/program" && ./zuppix --export-history -); }
history >"$work/history-before.csv"
# Actual size: the clicks below are placed in design pixels.
QT_QPA_PLATFORM=xcb "$work/program/zuppix" --zoom=1 >"$work/zuppix.log" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^  Zuppix$' | head -n 1)
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }

# Where to click, in the window's pixels: the frame lies 8 px in and 16 px
# below the menu bar; cells are 49 px squares every 64 px (see frmZuppix).
menu=${ZUPPIX_SOAK_MENU_HEIGHT:-19}
frame_x=8
frame_y=$((menu + 16))
# A press and release without xdotool's 100 ms pause after each click.
at() { echo "mousemove --window $window $((frame_x + $1)) $((frame_y + $2)) mousedown 1 mouseup 1"; }
sweep=""
for row in 0 1 2 3 4; do
    for column in 0 1 2 3 4; do
        sweep+=" $(at $((32 + 64 * column + 24)) $((48 + 64 * row + 24)))"
    done
done
beginner=$(at 680 380)
continue_=$(at 184 400)
repeat=$(at 288 440)
restart=$(at 80 440)

# The player: sweeps the board (which also presses Play on the centre
# cell), continues after each level and repeats a lost one. Every 100 s it
# stops playing until a target is missed and restarts, so a game never
# reaches level 15 and its name box, and the choice of difficulty, the level
# ladder and the markers keep going round.
# A click that xdotool could not make ends the player, and the soak with it.
drive() {
    local started=$SECONDS
    while true; do
        if (( (SECONDS - started) % 110 < 100 )); then
            # shellcheck disable=SC2086
            xdotool $beginner $sweep $continue_ $repeat >/dev/null
            sleep 0.15
        else
            # shellcheck disable=SC2086
            xdotool $restart >/dev/null
            sleep 0.5
        fi
    done
}
drive 2>"$work/player.log" &
driver_pid=$!

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
echo "seconds,rss_kb" >"$samples"
start=$SECONDS
while (( SECONDS - start < duration )); do
    kill -0 "$game_pid" 2>/dev/null || { echo "the program ended during the soak" >&2; exit 1; }
    if ! kill -0 "$driver_pid" 2>/dev/null; then
        echo "the player stopped at $((SECONDS - start)) s: xdotool said:" >&2
        cat "$work/player.log" >&2
        exit 1
    fi
    echo "$((SECONDS - start)),$(rss_kb)" >>"$samples"
    sleep "$interval"
done
echo "$((SECONDS - start)),$(rss_kb)" >>"$samples"

# What was played: the rows the history gained (it writes each ended target
# at once, so the running program's export has them). A level completed shows
# as a row of a later level of the same game; a level lost as a missed target,
# since a miss ends the try.
kill "$driver_pid" 2>/dev/null || true
wait "$driver_pid" 2>/dev/null || true
driver_pid=""
history >"$work/history-after.csv"
played=$(tail -n +"$(($(wc -l <"$work/history-before.csv") + 1))" "$work/history-after.csv" | awk -F, '
    { rows++; if ($7 == "") lost++ }
    { key = $9 "," $2; if (!(key in first)) first[key] = $3 + 0; if ($3 + 0 > first[key]) completed[key "," $3] = 1 }
    END { printf "%d %d %d %d\n", rows, length(first), length(completed), lost }')
read -r rows games completed lost <<<"$played"
echo "played: $rows targets in $games games; $completed levels completed, $lost lost"

# Growth: the last sample against the first one after the warm-up minute.
awk -F, -v warmup="$warmup" -v goal="$goal_kb" '
    NR == 1 { next }
    { last = $2; lastT = $1 }
    $1 >= warmup && base == "" { base = $2; baseT = $1 }
    $1 >= warmup && $2 > peak { peak = $2 }
    END {
        growth = last - base
        printf "RSS at %d s: %d kB; at %d s: %d kB; peak after the first minute: %d kB\n", baseT, base, lastT, last, peak
        printf "growth after the first minute: %d kB (goal: under %d kB) %s\n", growth, goal, growth < goal ? "PASS" : "FAIL"
        exit growth < goal ? 0 : 1
    }' "$samples"
if (( completed == 0 || lost == 0 )); then
    echo "FAIL: the soak did not really play: no level completed or none lost" >&2
    exit 1
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the benchmarks in their own folder and runs
# them, each against a baseline program in the same run and against its goal:
# fairness of target times in-process, CPU of the animations, start-up time,
# peak memory, the reaction history's cost to a hit and the Statistics
# window's opening, and on a private X desktop what a player meets: the time from a
# mouse-down to the block gone from the screen, and each target on the glass
# (the frames it was shown, its onset against the X server's frame report).
# Not part of the tests. Every pass prints the load.
#
#   ./scripts/bench.sh [--runs R] [--targets N] [--clicks C]
#     R passes of everything (default 3), N targets per fairness run
#     (default 240), C clicks per click-to-vanish run (default 200)
#   ./scripts/bench.sh --glass [--runs R] [--clicks C]
#     R passes of target on the glass only: on X (Master level 3, C
#     targets) and under headless weston (Beginner level 1, one target a
#     try, C / 10 tries), each at actual size and at fit.
#   ./scripts/bench.sh --sound [--runs R]
#     R passes of the sound's costs only: start-up to the first complete
#     paint and peak memory over a played level against the empty window,
#     the shared libraries loaded, and a cue to its first sound on the null
#     sink's monitor through the game's player and OpenAL Soft, side by side
#     in each pass.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

runs=3 targets=240 clicks=200 sound=0 glass=0
usage="[--runs R] [--targets N] [--clicks C] | --sound [--runs R] | --glass [--runs R] [--clicks C]"
while [ $# -gt 0 ]; do
    case $1 in
        --runs | --targets | --clicks) [ $# -ge 2 ] || zuppix_usage "$usage" ;;&
        --runs) runs=$2; shift ;;
        --targets) targets=$2; shift ;;
        --clicks) clicks=$2; shift ;;
        --sound) sound=1 ;;
        --glass) glass=1 ;;
        *) zuppix_usage "$usage" ;;
    esac
    shift
done

# The private desktop the end-to-end test uses, and instruction counts.
zuppix_setup
zuppix_install_tools "${zuppix_desktop_tools[@]}"
zuppix_install_missing "${zuppix_bench_packages[@]}"
[ "$glass" -eq 0 ] || zuppix_install_tools "${zuppix_wayland_tools[@]}"

# The players the game's sound is measured against are built for --sound
# only, from packages that only the benchmark installs.
rivals=OFF
if [ "$sound" -eq 1 ]; then
    zuppix_install_missing "${zuppix_bench_sound_packages[@]}"
    rivals=ON
fi
ZUPPIX_BUILD=$ZUPPIX_ROOT/build-bench
zuppix_build dev "$ZUPPIX_BUILD" -DBUILD_TESTING=OFF -DZUPPIX_BUILD_BENCH=ON -DZUPPIX_BENCH_SOUND_RIVALS=$rivals

load() { echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

# Every step runs to the end whatever the others do; one that fails (a crash,
# a failed measurement) is named here and again at the end, and the script
# then ends with status 1. The desktop's own "W: " warnings are left out.
failed=()
step() {
    local name=$1
    shift
    "$@" || { echo "FAILED: $name (status $?)"; failed+=("$name, run $run"); }
}
desktop_step() {
    local status
    "$@" 2>&1 | grep -v '^W: '
    status=${PIPESTATUS[0]}
    return "$status"
}
# Where measure.py keeps the programs' output of the CPU measurements.
export ZUPPIX_BENCH_LOGS=$ZUPPIX_BUILD/bench-logs

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(load)"

if [ "$sound" -eq 1 ]; then
    for run in $(seq "$runs"); do
        echo "== sound, run $run of $runs, $(date -u +%H:%M) UTC, $(load)"
        ZUPPIX_DESKTOP_LIMIT=1200 step "sound" desktop_step "$ZUPPIX_ROOT/tests/e2e/desktop.sh" \
            python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" startup memory libraries cues
        echo "-- end of run $run, $(load)"
    done
    runs=0
fi

if [ "$glass" -eq 1 ]; then
    for run in $(seq "$runs"); do
        echo "== target on the glass, run $run of $runs, $(date -u +%H:%M) UTC"
        echo "-- X at actual size (Xvfb 1280x1024 with openbox), $(load)"
        ZUPPIX_BENCH_CLICKS=$clicks ZUPPIX_DESKTOP_LIMIT=1200 step "glass on X" desktop_step \
            "$ZUPPIX_ROOT/tests/e2e/desktop.sh" python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" glass
        echo "-- X at fit on a 3840x2160 screen, $(load)"
        ZUPPIX_BENCH_CLICKS=$clicks ZUPPIX_DESKTOP_SIZE=3840x2160 ZUPPIX_DESKTOP_LIMIT=1200 step "glass on X at fit" \
            desktop_step "$ZUPPIX_ROOT/tests/e2e/desktop.sh" python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" \
            "$ZUPPIX_BUILD/bench" glass-fit
        for zoom in 1 fit; do
            echo "-- headless weston 1280x1024 at zoom $zoom, $(load)"
            ZUPPIX_FRAMES_TRIES=$((clicks / 10)) ZUPPIX_WAYLAND_LIMIT=1200 step "glass on Wayland at zoom $zoom" \
                "$ZUPPIX_ROOT/tests/wayland/run_wayland.sh" "$ZUPPIX_BUILD/bin" wayland_frames.py --zoom=$zoom
        done
        echo "-- end of run $run, $(load)"
    done
    runs=0
fi

for run in $(seq "$runs"); do
    echo "== run $run of $runs, $(date -u +%H:%M) UTC"

    echo "-- fairness (offscreen, real event loop), $(load)"
    QT_QPA_PLATFORM=offscreen step fairness "$ZUPPIX_BUILD/bench/bench_fairness" --targets "$targets"

    echo "-- lightness, start-up, memory, click to vanish, target on the glass (Xvfb with openbox, PulseAudio null sink), $(load)"
    ZUPPIX_BENCH_CLICKS=$clicks ZUPPIX_DESKTOP_LIMIT=1200 step "desktop at actual size" desktop_step \
        "$ZUPPIX_ROOT/tests/e2e/desktop.sh" python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench"

    echo "-- lightness, click to vanish and target on the glass at fit on a 3840x2160 screen, against the baselines at that size, $(load)"
    ZUPPIX_BENCH_CLICKS=$clicks ZUPPIX_DESKTOP_SIZE=3840x2160 ZUPPIX_DESKTOP_LIMIT=1200 step "desktop at fit" desktop_step \
        "$ZUPPIX_ROOT/tests/e2e/desktop.sh" python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" \
        lightness-fit feel-fit
    echo "-- the reaction history's cost on the game's thread: a hit and a tick, with and without it, $(load)"
    step "hit path" "$ZUPPIX_BUILD/bench/bench_hit_path"

    echo "-- the Statistics window opened on a million recorded reactions, and without a history, $(load)"
    QT_QPA_PLATFORM=offscreen step statistics "$ZUPPIX_BUILD/bench/bench_statistics"
    QT_QPA_PLATFORM=offscreen step "statistics without a history" "$ZUPPIX_BUILD/bench/bench_statistics" 0
    echo "-- the export of two million recorded reactions, against an empty history's, $(load)"
    step export python3 "$ZUPPIX_ROOT/bench/export_memory.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" 2000000 1
    echo "-- end of run $run, $(load)"
done

if [ "$sound" -eq 0 ] && [ "$glass" -eq 0 ]; then
    echo "== where start-up goes (one run), $(load)"
    ZUPPIX_DESKTOP_LIMIT=60 step "start-up phases" desktop_step \
        "$ZUPPIX_ROOT/tests/e2e/desktop.sh" env -u QT_QPA_PLATFORM "$ZUPPIX_BUILD/bin/startup_phases"
fi

if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi

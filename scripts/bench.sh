#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in their own folder and runs
# them: fairness of target times, CPU of the animations, start-up time and
# peak memory, each against its goal. Not part of the tests.
#
#   ./scripts/bench.sh [--targets N]   (N targets per fairness run, default 240)
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# The private desktop the end-to-end test uses: X server, window manager,
# sound server, and the tools that look and click.
zuppix_install_missing xvfb openbox pulseaudio pulseaudio-utils xdotool x11-utils python3

ZUPPIX_BUILD=$ZUPPIX_ROOT/build-bench
zuppix_build -DBUILD_TESTING=OFF -DZUPPIX_BUILD_BENCH=ON

targets=240
if [ "${1:-}" = --targets ]; then
    targets=$2
fi

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== fairness (offscreen, real event loop)"
QT_QPA_PLATFORM=offscreen "$ZUPPIX_BUILD/bench/bench_fairness" --targets "$targets" 2>/dev/null || true

echo "== lightness, start-up, memory (Xvfb with openbox, PulseAudio null sink)"
ZUPPIX_DESKTOP_LIMIT=600 "$ZUPPIX_ROOT/tests/e2e/desktop.sh" \
    python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" 2>&1 | grep -v '^W: '

echo "== lightness at fit on a 3840x2160 screen, against the baseline window at that size"
ZUPPIX_DESKTOP_SIZE=3840x2160 ZUPPIX_DESKTOP_LIMIT=300 "$ZUPPIX_ROOT/tests/e2e/desktop.sh" \
    python3 "$ZUPPIX_ROOT/bench/measure.py" "$ZUPPIX_BUILD/bin" "$ZUPPIX_BUILD/bench" lightness-fit 2>&1 | grep -v '^W: '

echo "== where start-up goes (one run)"
ZUPPIX_DESKTOP_LIMIT=60 "$ZUPPIX_ROOT/tests/e2e/desktop.sh" \
    env -u QT_QPA_PLATFORM "$ZUPPIX_BUILD/bin/startup_phases" 2>/dev/null | grep -v '^W: '

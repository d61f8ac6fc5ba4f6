#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and runs each for a bounded time.
#   ./scripts/fuzz.sh [seconds per target] [target ...]
# Default: 60 seconds for each of the five targets, one after the other.
# Inputs that find a fault are left in fuzz/crashes/<target>/: replay them
# with the fuzz target, fix the reader, then move them to
# tests/faults/regressions/<target>/ so the ordinary tests keep them.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

seconds=60
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        [0-9]*) [ ${#targets[@]} -eq 0 ] || zuppix_usage "[seconds] [target ...]"; seconds=$1 ;;
        -*) zuppix_usage "[seconds] [target ...]" ;;
        *) targets+=("$1") ;;
    esac
    shift
done
[ ${#targets[@]} -eq 0 ] && targets=(recordformat highscores filetable savedgame history)

zuppix_setup
zuppix_install_missing "${zuppix_fuzz_packages[@]}"

ZUPPIX_FUZZ_BUILD=${ZUPPIX_FUZZ_BUILD:-$ZUPPIX_ROOT/build-fuzz}
cmake -S "$ZUPPIX_ROOT" --preset dev -B "$ZUPPIX_FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_TESTING=OFF -DZUPPIX_BUILD_FUZZ=ON >/dev/null
cmake --build "$ZUPPIX_FUZZ_BUILD" --target zuppix_fuzz --parallel "$(nproc)"

# The readers write and rename files on every input: a memory-backed folder
# keeps that from wearing the disk and slowing the fuzzer down.
work=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/zuppix-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

status=0
for target in "${targets[@]}"; do
    seeds=$ZUPPIX_ROOT/fuzz/corpus/$target
    # The growing corpus stays out of the repository; the committed seeds and
    # the kept regressions start every run.
    corpus=$ZUPPIX_FUZZ_BUILD/corpus/$target
    crashes=$ZUPPIX_ROOT/fuzz/crashes/$target
    mkdir -p "$corpus" "$crashes"
    regressions=()
    [ -d "$ZUPPIX_ROOT/tests/faults/regressions/$target" ] && regressions=("$ZUPPIX_ROOT/tests/faults/regressions/$target")
    log=$ZUPPIX_FUZZ_BUILD/fuzz_$target.log
    echo "== fuzz_$target for ${seconds}s (log: $log)"
    if "$ZUPPIX_FUZZ_BUILD/fuzz/fuzz_$target" "$corpus" "$seeds" "${regressions[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
    else
        status=1
        echo "fuzz_$target found a fault; the input is in $crashes/"
        grep -E 'FAULT|ERROR|SUMMARY' "$log" | head -n 5 || true
    fi
done
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/<name>_fuzz.cpp) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, and runs
# each for a fixed number of executions (GK_FUZZ_RUNS, default 2000) with a
# fixed seed over its seed corpus fuzz/corpus/<name>/, so that an input once
# found to crash, added to the corpus, is run every time. The corpus is only
# read: inputs the fuzzer finds go to a scratch folder. A crash stops the
# script with the fuzzer's report; the input is left as build-fuzz/crash-*.
# GK_FUZZ_DIR names a folder already built with GK_FUZZ on instead
# (scripts/test.sh: its sanitizer build, build-asan); the targets are then
# run from there and a crash's input is left there.
#
#   scripts/fuzz.sh --minutes N [target ...]
# is the long run: each target (all, or those named) for N minutes of its
# own, one process, a fresh random seed, starting from its seed corpus. A
# finding does not stop the run: the next target follows, the input is left
# as <dir>/<target>-crash-* (-leak-*, -timeout-*, -oom-*), the fuzzer's log
# as <dir>/fuzz-logs/<target>.log, and the script ends with exit code 1. One
# line per target says how long it ran, how many inputs, and what it found.
# Two such runs with different targets may go side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${GK_FUZZ_RUNS:-2000}
dir=${GK_FUZZ_DIR:-}
minutes=
if [ "${1:-}" = "--minutes" ]; then
    minutes=${2:-}
    if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
        echo "usage: $0 [--minutes N [target ...]]" >&2
        exit 2
    fi
    shift 2
fi
targets=("$@")

if [ -z "$dir" ]; then
    dir=build-fuzz
    scripts/build.sh "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DGK_FUZZ=ON -DGK_TESTS=OFF -DGK_BENCHMARKS=OFF
fi
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)"); done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
found=0
for name in "${targets[@]}"; do
    corpus=fuzz/corpus/$name
    if [ ! -d "$corpus" ]; then
        echo "fuzz target $name has no seed corpus $corpus" >&2
        exit 1
    fi
    if [ ! -x "$dir/fuzz/fuzz_$name" ]; then
        echo "fuzz target $name is not built in $dir" >&2
        exit 1
    fi
    mkdir -p "$scratch/$name"
    if [ -z "$minutes" ]; then
        echo "fuzz_$name: $runs runs over $corpus"
        "$dir/fuzz/fuzz_$name" -runs="$runs" -seed=1 -timeout=60 -print_final_stats=0 \
            -artifact_prefix="$dir/" "$scratch/$name" "$corpus" 2>"$scratch/$name.log" || {
            cat "$scratch/$name.log" >&2
            exit 1
        }
        tail -n 1 "$scratch/$name.log"
        continue
    fi
    mkdir -p "$dir/fuzz-logs"
    log=$dir/fuzz-logs/$name.log
    start=$(date +%s)
    status=0
    "$dir/fuzz/fuzz_$name" -max_total_time=$((minutes * 60)) -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$dir/$name-" "$scratch/$name" "$corpus" >"$log" 2>&1 || status=$?
    seconds=$(($(date +%s) - start))
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "fuzz_$name: clean for ${seconds} s, ${executed:-?} inputs"
    else
        found=1
        what=$(grep -m 1 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" || echo "exit code $status")
        artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        echo "fuzz_$name: FOUND after ${seconds} s: $what; input ${artifact:-not written}; log $log"
    fi
done
exit "$found"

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
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${GK_FUZZ_RUNS:-2000}
dir=${GK_FUZZ_DIR:-}

if [ -z "$dir" ]; then
    dir=build-fuzz
    scripts/build.sh "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DGK_FUZZ=ON -DGK_TESTS=OFF -DGK_BENCHMARKS=OFF
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    corpus=fuzz/corpus/$name
    if [ ! -d "$corpus" ]; then
        echo "fuzz target $name has no seed corpus $corpus" >&2
        exit 1
    fi
    mkdir -p "$scratch/$name"
    echo "fuzz_$name: $runs runs over $corpus"
    if [ ! -x "$dir/fuzz/fuzz_$name" ]; then
        echo "fuzz target $name is not built in $dir" >&2
        exit 1
    fi
    "$dir/fuzz/fuzz_$name" -runs="$runs" -seed=1 -timeout=60 -print_final_stats=0 \
        -artifact_prefix="$dir/" "$scratch/$name" "$corpus" 2>"$scratch/$name.log" || {
        cat "$scratch/$name.log" >&2
        exit 1
    }
    tail -n 1 "$scratch/$name.log"
done

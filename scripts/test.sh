#!/usr/bin/env bash
# Builds and runs every test: once in build/, once under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/; then builds the fuzz targets with
# clang in build-fuzz/ and runs each a fixed number of times over its seed
# corpus (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DGK_SANITIZE=ON -DGK_BENCHMARKS=OFF
ctest --test-dir build-asan --output-on-failure -j"$jobs"

scripts/fuzz.sh

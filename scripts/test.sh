#!/usr/bin/env bash
# Builds and runs every test: once in build/, once under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/; then builds the fuzz targets with
# clang in build-fuzz/ and runs each a fixed number of times over its seed
# corpus (scripts/fuzz.sh). The tests run on a virtual display (xvfb-run), so
# that the window test drives a real window; the unit tests stay headless.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/build.sh build
xvfb-run -a -s "-screen 0 1400x1100x24" ctest --test-dir build --output-on-failure -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DGK_SANITIZE=ON -DGK_BENCHMARKS=OFF
xvfb-run -a -s "-screen 0 1400x1100x24" ctest --test-dir build-asan --output-on-failure -j"$jobs"

scripts/fuzz.sh

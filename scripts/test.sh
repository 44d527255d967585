#!/usr/bin/env bash
# Builds and runs every test: once in build/ (the program as shipped, gcc);
# then once more under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer (with the float-to-integer check), every finding
# ending the run, in build-asan/. That folder is built with clang and also
# holds the libFuzzer targets, which scripts/fuzz.sh then runs each a fixed
# number of times over its seed corpus: one sanitizer build serves the tests
# and the fuzz targets. The tests run on a virtual display (xvfb-run), so that
# the window test drives a real window; the unit tests stay headless.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/build.sh build
xvfb-run -a -s "-screen 0 1400x1100x24" ctest --test-dir build --output-on-failure -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGK_SANITIZE=ON -DGK_FUZZ=ON -DGK_BENCHMARKS=OFF
xvfb-run -a -s "-screen 0 1400x1100x24" ctest --test-dir build-asan --output-on-failure -j"$jobs"

GK_FUZZ_DIR=build-asan scripts/fuzz.sh

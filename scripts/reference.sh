#!/usr/bin/env bash
# The long run of the roads held to the independent model of the design
# code: N cases spread over every road (connection type x method x support
# x notch), each a sound geometry drawn from the seed, run through the batch
# program of build/ and every printed resistance compared with the model's
# (tests/reference/harness.h).
#
#     scripts/reference.sh --cases N [--seed S] [--jobs J] [--out DIR] [--build DIR] [--code C]
#
# Each case that disagrees is kept in DIR/<road>-<case>/ (the input, the
# list and modes.txt, one line per mode); DIR/summary.txt has the cases per
# road, the agreements, and the disagreements grouped by mode and road. DIR
# must be new, empty or made by an earlier run of this script. The default
# DIR is reference-out/ in the work tree, the default build build/ (the
# program and the tool are built first), the default code 0 (EC 3).
set -euo pipefail
cd "$(dirname "$0")/.."
cases=20000 seed=117 jobs=6 out=reference-out build=build code=0
source scripts/long_run.sh
long_run_options "--cases N [--seed S] [--jobs J] [--out DIR] [--build DIR] [--code C]" cases seed jobs out build code -- "$@"
long_run_check_out
long_run_build reference_run
long_run_fresh_out
exec "$build/tests/reference_run" --build "$build" --source . --out "$out" --cases "$cases" --seed "$seed" --jobs "$jobs" --code "$code"

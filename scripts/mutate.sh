#!/usr/bin/env bash
# The long run of the mutated examples: the first N cases of the seeded order
# (every single mutation of every bundled example, cases of two or three
# mutations, and road cases: each example on every crossing of design code,
# method, connection type, support and second side, with scaled loads and
# mutations), each run through the batch program of build/ and its list held
# to the guarantees of tests/mutation/mutation.h.
#
#     scripts/mutate.sh --cases N [--seed S] [--jobs J] [--out DIR] [--build DIR]
#
# Each failing case is kept in DIR/<case number>/ (the input, the list and
# reason.txt, one line per broken guarantee); DIR/findings.txt has one line
# per failing case, DIR/summary.txt the counts and how long it ran. DIR
# must be new, empty or made by an earlier run of this script. The
# default DIR is mutate-out/ in the work tree, the default build build/ (the
# program and the tool are built first), the default seed that of the test in the normal run.
set -euo pipefail
cd "$(dirname "$0")/.."
cases=100000 seed=102 jobs=6 out=mutate-out build=build
source scripts/long_run.sh
long_run_options "--cases N [--seed S] [--jobs J] [--out DIR] [--build DIR]" cases seed jobs out build -- "$@"
long_run_check_out
long_run_build mutate_inputs
long_run_fresh_out
exec "$build/tests/mutate_inputs" --build "$build" --source . --out "$out" --cases "$cases" --seed "$seed" --jobs "$jobs"

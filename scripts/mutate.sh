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
while [ $# -gt 0 ]; do
    case "$1" in
        --cases) cases=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        *) echo "usage: $0 --cases N [--seed S] [--jobs J] [--out DIR] [--build DIR]" >&2; exit 2 ;;
    esac
done
# DIR is emptied only when this script made it (its mark lies in it): a
# folder it did not make is used only when it is empty, and anything else
# under the name (a file, a link, a folder with other files) is refused
# before anything is built or removed.
mark=.made-by-mutate-sh
if [ -L "$out" ] || { [ -e "$out" ] && [ ! -d "$out" ]; }; then
    echo "$0: --out $out is no folder this script made; it is left as it is" >&2
    exit 2
fi
if [ -d "$out" ] && [ ! -f "$out/$mark" ] && [ -n "$(ls -A -- "$out")" ]; then
    echo "$0: --out $out is not empty and was not made by this script; it is left as it is" >&2
    exit 2
fi
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target mutate_inputs gelenkanschl -j"$jobs" >/dev/null
if [ -f "$out/$mark" ]; then rm -rf -- "$out"; fi
mkdir -p -- "$out"
: >"$out/$mark"
exec "$build/tests/mutate_inputs" --build "$build" --source . --out "$out" --cases "$cases" --seed "$seed" --jobs "$jobs"

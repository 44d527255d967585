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
while [ $# -gt 0 ]; do
    case "$1" in
        --cases) cases=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --code) code=$2; shift 2 ;;
        *) echo "usage: $0 --cases N [--seed S] [--jobs J] [--out DIR] [--build DIR] [--code C]" >&2; exit 2 ;;
    esac
done
# DIR is emptied only when this script made it (its mark lies in it): a
# folder it did not make is used only when it is empty, and anything else
# under the name (a file, a link, a folder with other files) is refused
# before anything is built or removed.
mark=.made-by-reference-sh
if [ -L "$out" ] || { [ -e "$out" ] && [ ! -d "$out" ]; }; then
    echo "$0: --out $out is no folder this script made; it is left as it is" >&2
    exit 2
fi
if [ -d "$out" ] && [ ! -f "$out/$mark" ] && [ -n "$(ls -A -- "$out")" ]; then
    echo "$0: --out $out is not empty and was not made by this script; it is left as it is" >&2
    exit 2
fi
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target reference_run gelenkanschl -j"$jobs" >/dev/null
if [ -f "$out/$mark" ]; then rm -rf -- "$out"; fi
mkdir -p -- "$out"
: >"$out/$mark"
exec "$build/tests/reference_run" --build "$build" --source . --out "$out" --cases "$cases" --seed "$seed" --jobs "$jobs" --code "$code"

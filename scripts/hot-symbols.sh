#!/usr/bin/env bash
# Writes src/app/hot_symbols.txt anew: the functions and variables that the
# batch runs of the bundled examples use, which the link of the batch program
# places together at the front (src/CMakeLists.txt). Run it after changes
# that add or rename much of what a batch run calls; a name no longer there
# is passed over by the linker, a new one lands behind the named ones, so a
# stale list costs speed only. Needs valgrind (lackey) and a built program:
#     scripts/hot-symbols.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
program=$build/bin/gelenkanschl
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
[ -x "$program" ] || { echo "no program $program: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -o "$work/hot_symbols" tools/hot_symbols/hot_symbols.cpp
nm --defined-only -S -n "$program" > "$work/symbols"

# The fin-plate run first: its order is the one the first pages serve.
for example in fin_plate end_plate cleats_bolted cleats_bolted_welded; do
  mkdir "$work/$example"
  cp "examples/$example/POS1_01.INP" "examples/$example/POS1_01.TXT" "$work/$example/"
  # The batch run ends with exit code 1.
  EXEC="$build/bin" DATA="$build/data" TEMP="$work/$example" DRAM="$work/$example" \
    valgrind --tool=lackey --trace-mem=yes --log-fd=3 "$program" "$work/$example/POS1" 0 1 1 -refresh \
    3>&1 >/dev/null 2>/dev/null || true
done | "$work/hot_symbols" "$work/symbols" > "$work/hot_symbols.txt"

[ -s "$work/hot_symbols.txt" ] || { echo "no symbols traced" >&2; exit 1; }
mv "$work/hot_symbols.txt" src/app/hot_symbols.txt
echo "src/app/hot_symbols.txt: $(wc -l < src/app/hot_symbols.txt) names"

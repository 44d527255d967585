#!/usr/bin/env bash
# Writes the printed list of every bundled example, and of a set of inputs
# made from them by changing one number each (to 0, -1, 99999 or three times
# its value), from both programs of a build, so that two builds can be
# compared byte for byte:
#
#     scripts/example-outputs.sh BUILD OUT
#     diff -r OUT_OF_ONE OUT_OF_THE_OTHER
#
# OUT/<program>/<input>.VUZ is the list (absent when none was written),
# <input>.out the exit code and the standard error stream (with the work
# folder's name replaced by WORK, the build's by BUILD). Every 14th number of each example's input
# file is changed, the kinds of change taking turns.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT

# Makes the inputs: one folder each, with the input and the title file.
for example in "$here"/examples/*/; do
    name=$(basename "$example")
    [ -f "$example/POS1_01.INP" ] || continue
    mkdir -p "$inputs/$name"
    cp "$example/POS1_01.INP" "$example/POS1_01.TXT" "$inputs/$name/"
    count=$(tr -s ' \n' '\n\n' < "$example/POS1_01.INP" | grep -cE '^-?[0-9]+(\.[0-9]+)?$')
    for ((n = 0; n < count; n += 14)); do
        kind=$(((n / 14) % 4))
        folder="$inputs/${name}_$(printf %04d "$n")_$kind"
        mkdir -p "$folder"
        cp "$example/POS1_01.TXT" "$folder/"
        awk -v target="$n" -v kind="$kind" '
            BEGIN { seen = 0 }
            {
                line = $0; result = ""
                while (match(line, /[^ ]+/)) {
                    word = substr(line, RSTART, RLENGTH)
                    result = result substr(line, 1, RSTART - 1)
                    if (word ~ /^-?[0-9]+(\.[0-9]+)?$/) {
                        if (seen == target) {
                            if (kind == 0) word = (word ~ /\./) ? "0.000000" : "0"
                            else if (kind == 1) word = (word ~ /\./) ? "-1.000000" : "-1"
                            else if (kind == 2) word = (word ~ /\./) ? "99999.000000" : "99999"
                            else word = (word ~ /\./) ? sprintf("%.6f", 3 * word) : sprintf("%d", 3 * word)
                        }
                        seen++
                    }
                    result = result word
                    line = substr(line, RSTART + RLENGTH)
                }
                print result line
            }' "$example/POS1_01.INP" > "$folder/POS1_01.INP"
    done
done

for program in gelenkanschl gelenkanschl_window; do
    [ -x "$build/bin/$program" ] || continue
    mkdir -p "$out/$program"
    for folder in "$inputs"/*/; do
        name=$(basename "$folder")
        work=$(mktemp -d)
        cp "$folder"/POS1_01.* "$work/"
        set +e
        env -u DISPLAY EXEC="$build/bin" DATA="$build/data" TEMP="$work" DRAM="$work" \
            timeout 60 "$build/bin/$program" "$work/POS1" 0 1 1 -refresh > /dev/null 2> "$work/stderr"
        code=$?
        set -e
        { echo "exit $code"; sed -e "s|$work|WORK|g" -e "s|$build|BUILD|g" "$work/stderr"; } > "$out/$program/$name.out"
        [ -f "$work/POS1_01.VUZ" ] && cp "$work/POS1_01.VUZ" "$out/$program/$name.VUZ"
        rm -rf "$work"
    done
done

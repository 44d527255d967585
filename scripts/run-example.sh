#!/usr/bin/env bash
# Builds the program and runs its main job on the bundled fin-plate example:
# the batch refresh of one component, which writes the component's printed
# list (the whole verification), then renders that list (and the sample list
# of examples/) to PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the run needs: the two programs, the list renderer and the data
# folder (the test programs are built by scripts/test.sh).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gelenkanschl vuzview gk_profil_data gk_pictures gk_bitmaps

work=${GK_EXAMPLE_DIR:-$(mktemp -d)}
mkdir -p "$work"
cp -r examples/fin_plate/POS1_01.INP examples/fin_plate/POS1_01.TXT "$work/"
export EXEC="$PWD/build/bin" DATA="$PWD/build/data" TEMP="$work" DRAM="$work"
set +e
build/bin/gelenkanschl "$work/POS1" 0 1 1 -refresh
code=$?
set -e
echo "gelenkanschl ended with exit code $code (1 after a batch run)"
build/bin/vuzview "$work/POS1_01.VUZ" -o "$work/POS1_01.pdf"
build/bin/vuzview examples/sample.VUZ -o "$work/sample.pdf"
echo "printed list: $work/POS1_01.VUZ, rendered as $work/POS1_01.pdf"
echo "sample list rendered as $work/sample.pdf"
ls -l "$work"

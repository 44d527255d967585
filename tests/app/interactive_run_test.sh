#!/usr/bin/env bash
# The interactive run in a real window. Copies the fin-plate example into a
# temporary work folder and starts "gelenkanschl PREFIX 0 1 1" (no
# -refresh) on the display (Xvfb). The run writes its state (GK_STATE_DUMP)
# after every pass, which the test reads instead of timing: the page shown,
# the utilisation, the plate thickness and the screen place of its field.
#   1. the results tab: the utilisation is the one of the example's list;
#   2. a screenshot of every page (OUTDIR/page1.png … page6.png);
#   3. the right side: the plate thickness field from 10 to 12 (click, type,
#      Enter);
#   4. "Vorschau" with KSV_PDF_VIEWER set to a recorder, which receives the
#      PDF; its text shows t_F = 12.0 mm;
#   5. "Ende", "speichern und beenden": exit code 1, the input file holds 12
#      in the plate's field (a batch run of it lists 12.0 mm) and the list is
#      refreshed;
#   6. a second run ends with "beenden ohne zu speichern": exit code 0, the
#      input file byte for byte as it was.
# Usage: interactive_run_test.sh PROGRAM SOURCE_DIR BINARY_DIR OUTDIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/program_screen.sh"
need_tools xdotool import pdftotext
skip_without_display

open_work_folder
cat >"$work/viewer.sh" <<'VIEWER'
#!/bin/sh
cp "$1" "$(dirname "$0")/seen.pdf.part" && mv "$(dirname "$0")/seen.pdf.part" "$(dirname "$0")/seen.pdf"
VIEWER
chmod 755 "$work/viewer.sh"
export KSV_PDF_VIEWER="$work/viewer.sh"

shot() { window_shot "$out/$1" "$window"; }

# --- the first run: look, change, preview, save ----------------------------
start
pages=(0 1 2 4 3 5 6)  # the page of each tab
for t in 1 2 3 4 5 6; do
  tab "$t"
  wait_state page "${pages[$t]}"
  sleep 0.5
  shot "page${pages[$t]}.png"
done

# The results page shows the utilisation of the example's list.
listed=$(LC_ALL=C grep -a -o 'max U = [0-9.]*' "$work/POS1_01.VUZ" | head -n 1 | awk '{print $4}')
[[ -n "$listed" ]] || fail "the example's list names no utilisation"
shown=$(state U_max)
awk -v a="$shown" -v b="$listed" 'BEGIN { exit !(a - b < 0.0006 && b - a < 0.0006) }' ||
  fail "the run shows U = $shown, the list $listed"
[[ "$(state t_fin_right)" == "10.00" ]] || fail "the plate is not 10 mm thick at the start"

# The right side's page: the plate thickness field from 10 to 12.
plate_thickness 12
sleep 0.5
shot page4_changed.png

# "Vorschau": the recorder gets the PDF of the list with the new plate.
rm -f "$work/seen.pdf"
bar 200
for _ in $(seq 300); do [[ -f "$work/seen.pdf" ]] && break; sleep 0.1; done
[[ -f "$work/seen.pdf" ]] || fail "the viewer got no PDF"
pdftotext "$work/seen.pdf" "$work/seen.txt" || fail "the PDF cannot be read"
grep -q 'Fahnenblech: Dicke t *F *= 12.0 mm' "$work/seen.txt" ||
  { grep -n 'Fahnenblech' "$work/seen.txt" | head; fail "the PDF does not list t_F = 12.0 mm"; }

# "Ende", "speichern und beenden" (the first line is chosen), OK.
bar 380
sleep 0.5
shot end_sheet.png
click $((640 + 130 - 50 + 16)) $((512 - 77 + 155 - 28 + 10))
wait "$pid"
rc=$?
pid=
[[ $rc -eq 1 ]] || fail "the run that saved ended with $rc"
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/POS1_01.VUZ" || fail "the list was not refreshed"
cp "$work/POS1_01.INP" "$work/saved.INP"
mkdir -p "$work/check"
cp "$work/POS1_01.INP" "$work/POS1_01.TXT" "$work/check/"
env -u GK_STATE_DUMP "$program" "$work/check/POS1" 0 1 1 -refresh >>"$out/run.log" 2>&1
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/check/POS1_01.VUZ" ||
  fail "the saved input file does not hold the 12 mm plate"

# --- the second run: end without saving -----------------------------------
start
bar 380
sleep 0.5
click $((640 - 130 + 10 + 50)) $((512 - 77 + 40 + 56 - 4))  # "beenden ohne zu speichern"
sleep 0.3
shot end_sheet_quit.png
click $((640 + 130 - 50 + 16)) $((512 - 77 + 155 - 28 + 10))
wait "$pid"
rc=$?
pid=
[[ $rc -eq 0 ]] || fail "the run that did not save ended with $rc"
cmp -s "$work/POS1_01.INP" "$work/saved.INP" || fail "the input file changed without saving"
echo "ok: screenshots in $out"

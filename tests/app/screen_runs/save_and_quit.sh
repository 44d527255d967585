# The fin-plate example: look, change, preview, save; then refused input, a
# failed side and an end without saving.
#   1. the results tab: the utilisation is the one of the example's list;
#   2. a screenshot of every page (page1.png … page6.png);
#   3. the right side: the plate thickness field from 10 to 12 (click, type,
#      Enter);
#   4. "Vorschau" with KSV_PDF_VIEWER set to a recorder, which receives the
#      PDF; its text shows t_F = 12.0 mm;
#   5. "Ende", "speichern und beenden": exit code 1, the input file holds 12
#      in the plate's field (a batch run of it lists 12.0 mm) and the list is
#      refreshed;
#   6. a second run: the plate back to 10 mm; a thickness of -5 and a text
#      that is no number are refused with a message and the field keeps 10;
#      a section name that is not in the library ("IPE999") is refused and
#      the beam stays IPE300; with the left beam ticked (its model safety
#      fails) the results mark the left side failed and keep the right
#      side's values; a 14 mm plate is previewed and the run ends with
#      "beenden ohne zu speichern": exit code 0, the input file and the list
#      byte for byte as they were.
need_tools xdotool import pdftotext
open_work_folder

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
preview
pdftotext "$work/seen.pdf" "$work/seen.txt" || fail "the PDF cannot be read"
grep -q 'Fahnenblech: Dicke t *F *= 12.0 mm' "$work/seen.txt" ||
  { grep -n 'Fahnenblech' "$work/seen.txt" | head; fail "the PDF does not list t_F = 12.0 mm"; }

end_run save 1 end_sheet.png
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/POS1_01.VUZ" || fail "the list was not refreshed"
cp "$work/POS1_01.INP" "$work/saved.INP"
mkdir -p "$work/check"
cp "$work/POS1_01.INP" "$work/POS1_01.TXT" "$work/check/"
env -u GK_STATE_DUMP "$program" "$work/check/POS1" 0 1 1 -refresh >>"$out/run.log" 2>&1
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/check/POS1_01.VUZ" ||
  fail "the saved input file does not hold the 12 mm plate"

# --- the second run: refused input, a failed side, end without saving -----
cp "$work/POS1_01.VUZ" "$work/saved.VUZ"
start
plate_thickness 10
read -r fx fy <<<"$(state field_t_fin_right)"
for typed in -5 abc; do
  click $((fx + 8)) $((fy - 5))
  type_text "$typed" 80
  press_key Return
  acknowledge "refused_plate_$typed.png"
  sleep 0.5
  [[ "$(state t_fin_right)" == "10.00" ]] || fail "the plate thickness $typed was taken: $(state t_fin_right)"
done

read -r nx ny <<<"$(state field_name_right)"
[[ "$nx" -ge 0 ]] || fail "the right side's page has no section name field"
click $((nx + 8)) $((ny - 5))
type_text "IPE999" 80
press_key Return
acknowledge unknown_section.png
sleep 0.5
[[ "$(state beam_right)" == "IPE300" && "$(state beam_right_h)" == "300.0" ]] ||
  fail "the unknown section changed the beam: $(state beam_right), h = $(state beam_right_h)"
shot page4_after_refusals.png

# The left beam ticked: its connection fails, the right side's results stay.
tab 4
wait_state page 3
read -r lx ly <<<"$(state check_left_present)"
[[ "$lx" -ge 0 ]] || fail "the left side's page has no check box for its beam"
click $((lx - 12)) $((ly - 4))
wait_state left_present 1
sleep 0.5
shot page3_left_ticked.png
tab 6
wait_state page 6
sleep 0.5
shot page6_left_failed.png
read -r flags u_sig_r u_a_r u_sig_l u_a_l <<<"$(state result_1)"
(( flags & 2 )) || fail "the left side is not marked failed: $(state result_1)"
awk -v a="$u_a_r" -v s="$u_sig_r" 'BEGIN { exit !(a > 0.01 || s > 0.01) }' ||
  fail "the right side lost its results: $(state result_1)"
[[ "$u_a_l" == "0.0000" && "$u_sig_l" == "0.0000" ]] || fail "the failed left side shows values: $(state result_1)"

# A preview of unsaved data leaves no list behind when the run ends without
# saving.
tab 4
wait_state page 3
click $((lx - 12)) $((ly - 4))
wait_state left_present 0
plate_thickness 14
preview
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 14.0 mm' "$work/POS1_01.VUZ" || fail "the preview wrote no list"
end_run quit 0 end_sheet_quit.png
cmp -s "$work/POS1_01.INP" "$work/saved.INP" || fail "the input file changed without saving"
cmp -s "$work/POS1_01.VUZ" "$work/saved.VUZ" || fail "the list of the unsaved preview stayed"

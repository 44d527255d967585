# The keyboard and what a run leaves behind, without a window manager.
#   1. the fin-plate example, the right side: t_F typed as 12, Return; then
#      Esc twice with the pointer on the sheet: the run goes on, the 12 kept
#      (esc_ignored.png); without the user setting "UseSheetBreakShortKey"
#      Esc does nothing on the main sheet;
#   2. after that Return no field is edited: Shift+Tab edits the field
#      before t_F (the section name), Tab inside it goes on to t_F, 14 typed
#      and Return: t_F is 14, the name passed through kept (tab_walk.png);
#      Tab again edits b_F: 99 typed and Esc: nothing changes;
#   3. the loads page: "abc" typed into the first row's V1z field: the
#      refusal names the row and the column (refused_cell.png); Shift+Tab
#      and the editor's Tab come back to the cell: 55 kN typed there is the
#      first load case's V1z;
#   4. "Ende": Esc on the end sheet is its cancel, the run goes on; "Ende"
#      again and keypad Enter takes the default, "speichern und beenden":
#      exit code 1; a second run shows t_F = 14;
#   5. the end-plate example with "UseSheetBreakShortKey" on: V1z = 150 kN,
#      "Vorschau": the PDF the viewer gets lies in the run's own folder in
#      TEMP, nothing beside the user's files; Esc opens the end sheet
#      (esc_end_sheet.png), "beenden ohne zu speichern", Space takes OK:
#      exit code 0, no PDF in the work folder and the run's folder in TEMP
#      gone.
need_tools xdotool import pdftotext
open_work_folder

no_end_sheet() { [[ "$(state sheet_open)" == 0 ]] || fail "a sheet is open: $(state sheet_view)"; }
still_running() { kill -0 "$pid" 2>/dev/null || { pid=; fail "the run ended: $1"; }; }

# 1. Esc on the main sheet, after an edit.
start
plate_thickness 12
read -r fx fy <<<"$(state field_t_fin_right)"
move_pointer $((wx + fx + 200)) $((wy + fy + 40))
press_key Escape
sleep 0.5
press_key Escape
sleep 1
still_running "Esc ended the run without asking"
no_end_sheet
[[ "$(state t_fin_right)" == "12.00" ]] || fail "the edit is lost: t_F = $(state t_fin_right)"
shot esc_ignored.png

# 2. Tab and Shift+Tab after Return. The field before t_F and its value.
before=$(grep -E '^(beam_right|l_fin_right|n_z_right|n_x_right) ' "$work/state" | sort)
press_key shift+Tab
sleep 0.5
press_key Tab
sleep 0.5
type_text 14 80
press_key Return
wait_state t_fin_right "14.00"
after=$(grep -E '^(beam_right|l_fin_right|n_z_right|n_x_right) ' "$work/state" | sort)
[[ "$before" == "$after" ]] || fail "the field passed through changed: $before / $after"
press_key Tab
sleep 0.5
type_text 99 80
press_key Escape
sleep 0.8
still_running "Esc in a field ended the run"
after=$(grep -E '^(l_fin_right|n_z_right|n_x_right|t_fin_right) ' "$work/state" | sort)
[[ "$after" != *99* ]] || fail "Esc in the field took the typed value: $after"
shot tab_walk.png

# 3. A refused cell of the loads table names its row and column.
tab 5
wait_state page 5
messages=$(state messages)
type_into loads_last_V1z abc
acknowledge refused_cell.png
for _ in $(seq 50); do [[ "$(state messages)" != "$messages" ]] && break; sleep 0.1; done
message=$(state message)
[[ "$message" == *"Lastkombination 1, Spalte V1z,Ed [kN]"*abc* ]] ||
  fail "the refusal does not name the cell: $message"
# Tab in the table: Shift+Tab edits the cell before V1z, its Tab comes back
# to V1z.
move_pointer $((wx + 600)) $((wy + 600))
press_key shift+Tab
sleep 0.5
press_key Tab
sleep 0.5
type_text 55 80
press_key Return
sleep 0.5
tab 6
wait_state page 6
wait_state load_1_V1z "55.0"
tab 5
wait_state page 5

# 4. The end sheet: Esc cancels, keypad Enter takes OK.
bar 380
wait_state sheet_open 1
press_key Escape
wait_state sheet_open 0
still_running "Esc on the end sheet ended the run"
bar 380
wait_state sheet_open 1
sleep 0.3
press_key KP_Enter
wait "$pid"
rc=$?
pid=
[[ $rc -eq 1 ]] || fail "keypad Enter on the end sheet ended the run with $rc, not 1 (saved)"
start
tab 3
wait_state page 4
wait_state t_fin_right "14.00"
end_run quit 0

# 5. The end-plate example: the preview's PDF in TEMP only, Esc asks.
rm -rf "$work"
open_work_folder end_plate
export KSV_USER_UseSheetBreakShortKey=1
start Stirnplattenanschluss
tab 5
wait_state page 5
type_into loads_last_V1z 150
sleep 0.8
preview
pdftotext "$work/seen.pdf" "$work/seen.txt" || fail "the PDF cannot be read"
grep -q '150.00 kN' "$work/seen.txt" || fail "the PDF does not show 150.00 kN"
shown=$(find "$work/temp" -name 'POS1_01.pdf' -path '*/gkv*' | head -n 1)
[[ -n "$shown" ]] || fail "the PDF does not lie in the run's folder in TEMP: $(find "$work" -name '*.pdf')"
[[ ! -e "$work/POS1_01.pdf" ]] || fail "the preview left POS1_01.pdf beside the user's files"
move_pointer $((wx + 600)) $((wy + 400))
press_key Escape
wait_state sheet_open 1
sleep 0.5
shot esc_end_sheet.png
click $((640 - 130 + 10 + 50)) $((512 - 77 + 40 + 56 - 4))  # "beenden ohne zu speichern"
sleep 0.3
press_key space
wait "$pid"
rc=$?
pid=
unset KSV_USER_UseSheetBreakShortKey
[[ $rc -eq 0 ]] || fail "the run that was to end without saving ended with $rc"
[[ -z "$(find "$work" -name '*.pdf' ! -name seen.pdf)" ]] ||
  fail "a PDF of the unsaved data stayed: $(find "$work" -name '*.pdf')"
[[ -z "$(find "$work/temp" -name 'gkv*')" ]] || fail "the run's folder of shown lists stayed: $(ls "$work/temp")"

# The end sheet worked by the keyboard alone.
#   1. the fin-plate example, t_F typed as 12; "Ende": the sheet opens with
#      "speichern und beenden" chosen; Down chooses "beenden ohne zu
#      speichern" (end_keys_down.png), Esc cancels: the run goes on, the 12
#      kept;
#   2. "Ende" again: Tab, Tab (round past the end), Shift+Tab and Up walk
#      the choice back to "speichern und beenden" (end_keys_walked.png),
#      Return takes it: exit code 1, the input file holds the 12 mm plate;
#   3. a second run: t_F typed as 14, "Ende", Tab and Return: "beenden ohne
#      zu speichern", exit code 0, the input file as it was saved.
need_tools xdotool import
open_work_folder

still_running() { kill -0 "$pid" 2>/dev/null || { pid=; fail "the run ended: $1"; }; }
end_sheet() {
  bar 380
  wait_state sheet_open 1
  wait_state sheet_choice "speichern und beenden"
}

# 1. Down moves the choice; Esc still cancels.
start
plate_thickness 12
end_sheet
press_key Down
wait_state sheet_choice "beenden ohne zu speichern"
sleep 0.3
shot end_keys_down.png
press_key Escape
wait_state sheet_open 0
still_running "Esc after Down on the end sheet ended the run"
[[ "$(state t_fin_right)" == "12.00" ]] || fail "the edit is lost: t_F = $(state t_fin_right)"

# 2. Tab and Shift+Tab, Down and Up walk round; Return takes the choice.
end_sheet
press_key Tab
wait_state sheet_choice "beenden ohne zu speichern"
press_key Tab
wait_state sheet_choice "speichern und beenden"
press_key shift+Tab
wait_state sheet_choice "beenden ohne zu speichern"
press_key Up
wait_state sheet_choice "speichern und beenden"
sleep 0.3
shot end_keys_walked.png
press_key Return
wait "$pid"
rc=$?
pid=
[[ $rc -eq 1 ]] || fail "Return on \"speichern und beenden\" ended the run with $rc, not 1 (saved)"
cp "$work/POS1_01.INP" "$work/saved.INP"
start
tab 3
wait_state page 4
wait_state t_fin_right "12.00"

# 3. Tab and Return: ended without saving.
plate_thickness 14
end_sheet
press_key Tab
wait_state sheet_choice "beenden ohne zu speichern"
press_key Return
wait "$pid"
rc=$?
pid=
[[ $rc -eq 0 ]] || fail "Return on \"beenden ohne zu speichern\" ended the run with $rc, not 0"
cmp -s "$work/POS1_01.INP" "$work/saved.INP" || fail "the input file changed without saving"

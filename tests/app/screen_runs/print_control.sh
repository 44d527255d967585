# The print-control sheet of the fin-plate example ("Druckeinstellung" in
# the bar), read off the window and filled in by the user. The state dump
# gives the boxes of the sheet's texts and number fields while it is open.
#   1. the sheet as saved: every text inside the sheet, none over another
#      or under a field, first and last letters inked in the screenshot
#      (print_control.png); "im Maßstab  1 :" one blank after "Grafik", its
#      ":" drawn left of the scale's field; "Toleranz im Endergebnis" whole,
#      its field and "%" after it;
#   2. "tabellarisch" and "Lastkombination detailliert: Nr." chosen: the
#      number's field right of "Nr." (print_control_tabular.png);
#   3. the scale 12.5, the case 3 and the tolerance 2.5 typed into their
#      fields, OK: the record holds them;
#   4. "Ende", "speichern und beenden": the saved input file holds the
#      scale, the tabular results with case 3 in detail and the tolerance.
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"
open_work_folder
start

# The number field right of a text: click into it, type, Enter; the dump
# shows the value in the field afterwards.
type_into_field_after() {  # label value
  local fx1 fy1 fx2 fy2
  read -r fx1 fy1 fx2 fy2 <<<"$(field_after sheet "$1")"
  [[ -n "${fx1:-}" ]] || fail "no field after \"$1\""
  click $((fx1 + 15)) $((fy1 + 8))
  type_text "$2" 80
  press_key Return
  sleep 0.5
}

# 1. The sheet as saved.
bar 155
wait_state sheet_open 1
sleep 0.5
shot print_control.png
check_readable sheet "$out/print_control.png"
read -r gx1 _ gx2 _ cell <<<"$(text_box sheet Grafik)"
read -r sx1 sy1 sx2 sy2 _ <<<"$(text_box sheet "im Maßstab  1 :")"
[[ -n "${gx1:-}" && -n "${sx1:-}" ]] || fail "the sheet shows no \"Grafik im Maßstab  1 :\": $(texts sheet)"
((sx1 - gx2 - 1 >= cell)) || fail "\"im Maßstab\" stands $((sx1 - gx2 - 1)) px after \"Grafik\", less than a blank"
read -r fx1 _ _ _ <<<"$(field_after sheet "im Maßstab  1 :")"
[[ -n "${fx1:-}" ]] && ((fx1 > sx2)) || fail "the scale's field (${fx1:-none}) does not follow the \":\" ending at $sx2"
# The ":" itself: two dots in its cell, the upper and the lower.
cell_inked "$out/print_control.png" $((sx2 - cell + 2)) "$sy1" "$sx2" $((sy1 + 6)) &&
  cell_inked "$out/print_control.png" $((sx2 - cell + 2)) $((sy1 + 7)) "$sx2" "$sy2" ||
  fail "the \":\" of \"im Maßstab  1 :\" is not drawn"
read -r tx1 _ tx2 _ _ <<<"$(text_box sheet "Toleranz im Endergebnis")"
[[ -n "${tx1:-}" ]] || fail "the sheet shows no \"Toleranz im Endergebnis\": $(texts sheet)"
read -r fx1 _ fx2 _ <<<"$(field_after sheet "Toleranz im Endergebnis")"
[[ -n "${fx1:-}" ]] && ((fx1 > tx2)) || fail "the tolerance's field does not follow its label"
read -r px1 _ _ _ _ <<<"$(text_box sheet "%")"
[[ -n "${px1:-}" ]] && ((px1 > fx2)) || fail "the \"%\" does not follow the tolerance's field"

# 2. Tabular results with one case in detail: the radio buttons' marks
# stand left of their labels.
radio() {  # label
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 _ <<<"$(text_box sheet "$1")"
  [[ -n "${x1:-}" ]] || fail "no radio button \"$1\""
  click $((x1 - 14)) $((y2 - 6))
}
radio tabellarisch
for _ in $(seq 50); do [[ -n "$(text_box sheet "Lastkombination detailliert: Nr.")" ]] && break; sleep 0.1; done
radio "Lastkombination detailliert: Nr."
for _ in $(seq 50); do [[ -n "$(field_after sheet "Lastkombination detailliert: Nr.")" ]] && break; sleep 0.1; done
read -r nx1 _ nx2 _ _ <<<"$(text_box sheet "Lastkombination detailliert: Nr.")"
read -r fx1 _ _ _ <<<"$(field_after sheet "Lastkombination detailliert: Nr.")"
[[ -n "${fx1:-}" ]] && ((fx1 > nx2)) || fail "the case number's field (${fx1:-none}) covers \"Nr.\" ending at $nx2"
sleep 0.5
shot print_control_tabular.png
check_readable sheet "$out/print_control_tabular.png"

# 3. The values typed in.
type_into_field_after "im Maßstab  1 :" 12.5
type_into_field_after "Lastkombination detailliert: Nr." 3
type_into_field_after "Toleranz im Endergebnis" 2.5
sleep 0.5
shot print_control_typed.png
check_readable sheet "$out/print_control_typed.png"
read -r vx1 vy1 vx2 vy2 <<<"$(state sheet_view)"
click $((vx2 - 26)) $((vy2 + 22))  # OK
wait_state sheet_open 0
wait_state print_scale 12.50
wait_state print_tolerance 2.50

# 4. Saved: the print-control block of the input file.
end_run save 1
awk 'NF == 15 && $5 == 3 && $6 == "12.500000" && $12 == -3 && $15 == "2.500000" { found = 1 }
     END { exit !found }' "$work/POS1_01.INP" ||
  fail "the saved input file does not hold the scale 12.5, case 3 in detail and the tolerance 2.5"

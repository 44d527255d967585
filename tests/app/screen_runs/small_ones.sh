# The smaller faults of the window, on the fin-plate example.
#   1. the loads page: two rows appended, the second of them given
#      V1z = 60 kN, so the table's row 2 carries no force; the results page
#      names its combinations by the table's rows, "Lastkombination 1" and
#      "Lastkombination 3" (page6_zero_row.png);
#   2. print settings, "Vorbemerkungen": two lines typed into the editor;
#      the settings then count "(2 Zeilen)" (preface_editor.png,
#      print_control_two_lines.png); "speichern und beenden": the list on
#      disk holds both lines;
#   3. a second run on the saved file, the right side's page: the vertical
#      bolt rows from 2 to 3: the new spacing p_z,2-3 starts at the 70 mm of
#      the row before it, not at 0 (page4_new_row.png);
#   4. 20 rows make the page taller than its view: the mouse wheel over the
#      page scrolls it down and back up (page4_top.png, page4_wheel_down.png);
#      the run ends without saving.
need_tools xdotool import compare
open_work_folder

# The print settings and the preface editor stand at the screen's centre
# (640, 512): the settings sheet 370 by 607, the editor 600 by 400.
preface_button() { click 515 299; }
preface_text() { click 500 450; }
preface_ok() { click 910 690; }
print_control_ok() { click 788 792; }

start

# 1. An empty row between two with forces.
tab 5
wait_state page 5
wait_state loads_rows 1
for rows in 2 3; do
  read -r ax ay <<<"$(state loads_append)"
  [[ "$ax" -ge 0 ]] || fail "the loads page shows no table"
  click $((ax + 17)) $((ay + 8))
  wait_state loads_rows "$rows"
  sleep 0.3
done
type_into loads_last_V1z 60
sleep 0.8
shot loads_zero_row.png
tab 6
wait_state page 6
sleep 0.5
shot page6_zero_row.png
[[ "$(state results_titles)" == 2 ]] || fail "the results page shows $(state results_titles) combinations, not 2"
[[ "$(state results_title_1)" == "Lastkombination 1" && "$(state results_title_2)" == "Lastkombination 3" ]] ||
  fail "the results are named \"$(state results_title_1)\" and \"$(state results_title_2)\", not by the table's rows 1 and 3"

# 2. Two lines of preface.
[[ "$(state preface_lines)" == 0 ]] || fail "the example has a preface of $(state preface_lines) lines"
bar 155
sleep 1.5
preface_button
sleep 1.5
preface_text
type_text "Erste Zeile der Vorbemerkung" 40
press_key Return
type_text "Zweite Zeile der Vorbemerkung" 40
sleep 0.5
timeout 10 import -window root "$out/preface_editor.png" || fail "no screenshot of the preface editor"
preface_ok
sleep 1.5
timeout 10 import -window root "$out/print_control_two_lines.png" || fail "no screenshot of the print settings"
print_control_ok
wait_state preface_lines 2
end_run save 1
for line in "Erste Zeile der Vorbemerkung" "Zweite Zeile der Vorbemerkung"; do
  LC_ALL=C grep -a -q "$line" "$work/POS1_01.VUZ" || fail "the saved list lacks the preface line \"$line\""
done

# 3. A third bolt row.
start
tab 3
wait_state page 4
[[ "$(state n_z_right) $(state p_z_right)" == "2 70.0" ]] || fail "the saved rows are $(state n_z_right): $(state p_z_right)"
read -r nx ny <<<"$(state field_n_z_right)"
click $((nx + 8)) $((ny - 5))
type_text 3 80
press_key Return
wait_state n_z_right 3
sleep 0.5
shot page4_new_row.png
[[ "$(state p_z_right)" == "70.0 70.0" ]] || fail "the new row's spacing is not that of the row before: $(state p_z_right)"

# 4. 20 rows: the wheel scrolls the page.
click $((nx + 8)) $((ny - 5))
type_text 20 80
press_key Return
wait_state n_z_right 20
read -r _ content <<<"$(state page_content)"
read -r _ view <<<"$(state page_view_size)"
[[ "$content" -gt "$view" ]] || fail "20 rows do not make the page ($content) taller than its view ($view)"
[[ "$(state page_scroll)" == "0 0" ]] || fail "the page is scrolled to $(state page_scroll) before the wheel"
sleep 0.5
shot page4_top.png
move_pointer $((wx + 640)) $((wy + 500))
sleep 0.3
timeout 5 xdotool click 5 || fail "wheel down"
for _ in $(seq 50); do [[ "$(state page_scroll)" != "0 0" ]] && break; sleep 0.1; done
read -r sx down <<<"$(state page_scroll)"
[[ "$sx" == 0 && "$down" -gt 0 ]] || fail "the wheel did not scroll the page down: $(state page_scroll)"
sleep 0.5
shot page4_wheel_down.png
changed=$(timeout 20 compare -metric AE "$out/page4_top.png" "$out/page4_wheel_down.png" null: 2>&1)
[[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 1000 ]] || fail "the page's picture did not move with the wheel ($changed)"
timeout 5 xdotool click 4 || fail "wheel up"
for _ in $(seq 50); do [[ "$(state page_scroll)" != "0 $down" ]] && break; sleep 0.1; done
read -r _ up <<<"$(state page_scroll)"
[[ "$up" -lt "$down" ]] || fail "the wheel did not scroll the page back up: $(state page_scroll)"
end_run quit 0

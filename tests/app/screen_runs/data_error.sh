# A bolt off the fin plate, on the fin-plate example (plate 150 mm high,
# e_z,0 = 40 mm, p_z = 70 mm, holes of 22 mm): the lower bolt's edge
# distance e_z,n = 150 - e_z,0 - 70 must exceed d_0/2 = 11 mm, as the data
# check's hole layout has it, so e_z,0 < 69 mm:
#   1. e_z,0 = 140 mm typed on the page "rechts" would put the lower bolt
#      60 mm below the plate: refused when typed, the message naming the
#      field, the value, the limit of 69 mm and the data check's finding
#      (refused_e_z0.png); the value stays 40;
#   2. e_z,0 = 69 mm, the limit itself, is refused the same way
#      (refused_e_z0_at_limit.png); 68.9 mm is taken without a message,
#      and 40 typed again;
#   3. the plate made 100 mm high instead (b_F, not limited by the bolts)
#      leaves the lower bolt 10 mm below it (e_z,n = -10 mm, red;
#      right_data_error.png): the results page names it as the list does,
#      "Fehler in den Eingabedaten (s. Druckliste) !!", with no combination
#      bar and no overload warning (results_data_error.png), after the
#      design's own message naming the edge distance
#      (results_message_1.png); the run ends without saving.
need_tools xdotool import
boxes=0
open_work_folder
start
tab 3
wait_state page 4
before=$(state messages)
type_into field_e_z0_right 140
acknowledge refused_e_z0.png
wait_state messages $((before + 1))
LC_ALL=C grep -a -q 'e_z,0 = 140 ist nicht kleiner als der Grenzwert 69\. | Fehler im Lochbild (Fahnenblech): .* e_z,n = -60.0 mm .* = 11.0 mm !! | Der Wert bleibt 40\.' <<<"$(state message)" ||
  fail "the refusal does not name field, value, limit and finding: $(state message)"
wait_state e_z0_right 40.0

# 2. The limit itself is refused, a tenth inside it taken.
type_into field_e_z0_right 69
acknowledge refused_e_z0_at_limit.png
wait_state messages $((before + 2))
LC_ALL=C grep -a -q 'e_z,0 = 69 ist nicht kleiner als der Grenzwert 69\. | Fehler im Lochbild (Fahnenblech): .* e_z,n = 11.0 mm .* = 11.0 mm !!' <<<"$(state message)" ||
  fail "the limit itself was not refused with the data check's finding: $(state message)"
wait_state e_z0_right 40.0
type_into field_e_z0_right 68.9
wait_state e_z0_right 68.9
type_into field_e_z0_right 40
wait_state e_z0_right 40.0
[[ "$(state messages)" == $((before + 2)) ]] || fail "a value inside the limit was refused: $(state message)"

type_into field_b_fin_right 100
sleep 0.8
shot right_data_error.png
tab 6
# The design's own findings, when it shows them, come first.
while find_window 'Meldung' 3; do acknowledge "results_message_$((++boxes)).png"; done
wait_state page 6
sleep 1
shot results_data_error.png
grep -q '^page_text .* Fehler in den Eingabedaten (s. Druckliste) !!$' "$work/state" ||
  fail "the results page does not name the data error"
! grep -a -q '^page_text .*\(xxxxxxxx\|nicht gew\)' "$work/state" ||
  fail "the results page shows the data error as an overload"
end_run quit 0

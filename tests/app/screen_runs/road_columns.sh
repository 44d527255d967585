# The end plate with its load case "G + S" and the left beam ticked:
#   1. EC 3: the results page names the combination by its "Bezeichnung"
#      beside "Lastkombination 1" (results_names.png); the loads page draws
#      the V_y columns, which an end plate does not design, grey
#      (loads_ec3.png);
#   2. the file's code set to DIN 18800: the page "links" has no control
#      left that changes the left side, the copy "wie rechts" is a grey
#      label (din_left.png); the loads page draws N, V_y and the left
#      beam's V_z grey and says why (din_loads.png).
# Both runs end with "beenden ohne zu speichern".
need_tools xdotool import
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
start Stirnplattenanschluss
left_beam_present
sleep 0.3
tab 6
wait_state page 6
sleep 0.5
shot results_names.png
[[ -n "$(text_box page "G + S")" ]] || fail "the results page does not name the combination"
[[ -n "$(text_box page "Bezeichnung")" ]] || fail "the results page has no name column"
tab 5
wait_state page 5
sleep 0.5
shot loads_ec3.png
tab 2
wait_state page 2
end_run quit 0

sed -i '2s/^ 0 / 1 /' "$work/POS1_01.INP"
start Stirnplattenanschluss
left_beam_present
sleep 0.5
shot din_left.png
[[ -n "$(text_box page "wie rechts")" ]] || fail "the left page shows no copy label"
tab 5
wait_state page 5
sleep 0.5
shot din_loads.png
[[ -n "$(text_box page "DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen; die Schnittgrößen des linken Trägers werden nicht berücksichtigt.")" ]] ||
  fail "the loads page does not say why the left beam's columns are grey"
tab 2
wait_state page 2
end_run quit 0

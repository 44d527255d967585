# A bolt placed outside its plate on the fin-plate example: e_z,0 = 140 mm
# typed on the page "rechts" puts the bottom bolt 60 mm below the plate
# (e_z,n = -60 mm). The results page names it as the list does, "Fehler in
# den Eingabedaten (s. Druckliste) !!", with no combination bar and no
# overload warning (results_data_error.png), after the design's own message
# naming the edge distance (results_message_1.png); the run ends without
# saving.
need_tools xdotool import
boxes=0
open_work_folder
start
tab 3
wait_state page 4
type_into field_e_z0_right 140
wait_state e_z0_right 140.0
sleep 0.5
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

# The support switched and back on the main-beam page of the end plate,
# with both notches of the beam ticked:
#   1. "Stützenflansch": the page "rechts" keeps both notches ticked, grey,
#      with their values (right_on_column_flange.png);
#   2. "Trägersteg" again: both notches ticked and editable as before
#      (right_back_on_web.png);
#   3. "Blech": the main member is the flat bar (main_on_plate.png);
#      "Trägersteg" again: the rolled section is back by name
#      (main_back_from_plate.png).
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
start Stirnplattenanschluss
tab 3
wait_state page 4
sleep 0.5
shot right_on_web.png
click_box_of "Ausklinkung unten"
shot right_both_notches.png
tab 2
wait_state page 2
sleep 0.5
click_box_of "Stützenflansch"
tab 3
wait_state page 4
sleep 0.5
shot right_on_column_flange.png
tab 2
wait_state page 2
sleep 0.5
click_box_of "Trägersteg"
tab 3
wait_state page 4
sleep 0.5
shot right_back_on_web.png
tab 2
wait_state page 2
sleep 0.5
shot main_on_web.png
click_box_of "Blech"
shot main_on_plate.png
click_box_of "Trägersteg"
shot main_back_from_plate.png
end_run quit 0

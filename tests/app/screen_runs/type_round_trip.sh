# The connection type switched and back on the general page of the end
# plate: "Winkelprofile geschraubt/geschraubt" hands the cleats' size to the
# end plate (right_as_cleats.png); "Stirnplatte" again gives the end plate
# back as it was: the page "rechts" is drawn as before the switch
# (right_end_plate.png, right_back.png).
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import compare convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
start Stirnplattenanschluss
tab 3
wait_state page 4
sleep 0.5
shot right_end_plate.png
tab 1
wait_state page 1
sleep 0.5
click_box_of "Winkelprofile geschraubt/geschraubt"
tab 3
wait_state page 4
sleep 0.5
shot right_as_cleats.png
tab 1
wait_state page 1
sleep 0.5
click_box_of "Stirnplatte"
tab 3
wait_state page 4
sleep 0.5
shot right_back.png
# The page's content, inside the frame the register draws around it.
convert "$out/right_end_plate.png" -crop 1230x930+20+62 +repage "$work/before.png"
convert "$out/right_back.png" -crop 1230x930+20+62 +repage "$work/back.png"
differ=$(compare -metric AE "$work/before.png" "$work/back.png" null: 2>&1 || true)
[[ "$differ" == 0 ]] || fail "the page \"rechts\" differs after the way back: $differ pixels"
tab 2
wait_state page 2
end_run quit 0

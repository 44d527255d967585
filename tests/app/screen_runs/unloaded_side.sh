# The end plate with its left beam ticked and no load on it: the results
# page shows the right side's utilisation and none under "Ausnutzung links"
# (unloaded_side_results.png); the shared main-beam web check gives the
# unloaded side no percentage.
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
start Stirnplattenanschluss
left_beam_present
tab 6
wait_state page 6
sleep 1
shot unloaded_side_results.png
# No percentage in the left column (right edge at x 392 of the page).
left=$(awk '$1 == "page_text" && $7 ~ /%$/ && $4 < 480' "$work/state")
[[ -z "$left" ]] || fail "the unloaded left side shows a utilisation: $left"
tab 2
wait_state page 2
end_run quit 0

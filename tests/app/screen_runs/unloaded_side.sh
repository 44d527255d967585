# The end plate with its left beam ticked and no load on it: the results
# page shows the right side's utilisation and none under "Ausnutzung links"
# (unloaded_side_results.png); the shared main-beam web check gives the
# unloaded side no percentage.
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
start Stirnplattenanschluss
tab 4
wait_state page 3
read -r lx ly <<<"$(state check_left_present)"
[[ "$lx" -ge 0 ]] || fail "the left side's page has no check box for its beam"
if [[ "$(state left_present)" == 0 ]]; then
  click $((lx - 12)) $((ly - 4))
  wait_state left_present 1
fi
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

# The end plate to DIN 18800 (the file's code set to DIN 18800) with the
# left beam ticked on its page:
#   1. the page "links": the left side's values grey, read-only, under the
#      note "DIN 18800: Es werden nur einseitige Anschlüsse (rechts)
#      nachgewiesen." (din_left.png);
#   2. the page "Lasten": the note says the normal force and V_y are not
#      taken (din_loads.png).
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder end_plate
sed -i '2s/^ 0 / 1 /' "$work/POS1_01.INP"
start Stirnplattenanschluss
left_beam_present
sleep 0.5
shot din_left.png
[[ -n "$(text_box page "DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen.")" ]] ||
  fail "the left page gives no reason"
tab 5
sleep 1
shot din_loads.png
tab 2
wait_state page 2
end_run quit 0

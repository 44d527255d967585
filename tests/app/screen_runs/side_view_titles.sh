# The side view's title stays clear of the drawing, on the end-plate
# example whose right beam stands 50 mm above the main beam (h_o = -50):
# the data check refuses the file at the start (side_view_refused.png); the
# right side's page then shows the side view with "Ansicht rechts" above
# the beam (side_view_high_beam.png): the title's row is free of the
# drawing's ink.
need_tools xdotool import
open_work_folder end_plate
start Stirnplattenanschluss
tab 3
wait_state page 4
sleep 0.8
shot side_view_level_beam.png
end_run quit 0
sed -i '22s/ 0\.000000$/ -50.000000/' "$work/POS1_01.INP"
rm -f "$work/state"
timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
pid=$!
find_window "Position 1: +Stirnplattenanschluss" 20 || fail "the program's window did not appear"
window=$WIN
acknowledge side_view_refused.png
focus_window "$window"
wx=$X
wy=$Y
wait_state page 1
tab 3
wait_state page 4
sleep 0.8
shot side_view_high_beam.png
end_run quit 0

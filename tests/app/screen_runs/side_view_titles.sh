# The side view's title stands above its box, in the room between it and
# the sketch, on the end-plate example: as it is (side_view_level_beam.png)
# and with the right beam 50 mm above the main beam (h_o = -50), which the
# data check refuses at the start (side_view_refused.png); the right side's
# page (side_view_high_beam.png) and the main beam's page
# (main_beam_page_high_beam.png) then show "Ansicht rechts" over the view,
# no longer within the beam drawn up to the box's top.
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
tab 2
wait_state page 2
sleep 0.8
shot main_beam_page_high_beam.png
end_run quit 0

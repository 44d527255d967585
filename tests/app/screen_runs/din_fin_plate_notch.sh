# The fin plate to DIN 18800 (the file's code set to DIN 18800): the
# design at the start refuses the notch in its message
# (start_message_1.png); the page "rechts" says below the notch, red while
# the top notch is ticked, that the DIN 18800 road does not design it
# (din_fin_notch.png); the box stays editable. The run ends with "beenden
# ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

open_work_folder fin_plate
sed -i '2s/^ 0 / 1 /' "$work/POS1_01.INP"
boxes=0
rm -f "$work/state"
timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
pid=$!
find_window "Position 1: +Fahnenblechanschluss" 20 || fail "the program's window did not appear"
window=$WIN
# The design at the start tells what the road refuses.
while find_window 'Meldung' 5; do acknowledge "start_message_$((++boxes)).png"; done
focus_window "$window"
wx=$X
wy=$Y
wait_state page 1
tab 3
wait_state page 4
sleep 0.5
shot din_fin_notch.png
[[ -n "$(text_box page "Ausklinkung am Fahnenblech")" && -n "$(text_box page "wird bei DIN 18800 nicht berücksichtigt")" ]] ||
  fail "the fin plate's page does not say that its notch is not designed"
tab 2
wait_state page 2
end_run quit 0

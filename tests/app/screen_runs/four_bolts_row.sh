# The end plate with four bolts a row at the main beam (the plate 250 mm
# wide, e_x,0 30 mm, p_x 30 mm, below p_2,min = 2.4 · 22 = 52.8 mm):
#   1. reading it, the data check's window (four_bolts_row_refused.png)
#      names the side, the member, the distance as the page names it, its
#      value and its minimum;
#   2. the main-beam page (four_bolts_row_page2.png) shows the "4" of
#      "Anzahl Schrauben je Reihe" red and below it why (EC 3-1-8 does
#      not treat four bolts a row), and p_x red;
#   3. "Vorschau" opens the window again, and the list proves nothing.
# The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert

open_work_folder end_plate
sed -i '132s/^ 2 40.000000 0.000000 2 40.000000 0.000000/ 2 40.000000 0.000000 4 30.000000 30.000000/
        s/^ 10.000000 170.000000 150.000000$/ 10.000000 250.000000 150.000000/
        s/^ 10.000000 150.000000 170.000000$/ 10.000000 150.000000 250.000000/' "$work/POS1_01.INP"
grep -q '^ 2 40.000000 0.000000 4 30.000000 30.000000' "$work/POS1_01.INP" || fail "the example's layout line moved"
rm -f "$work/state"
timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
pid=$!
find_window "Position 1: +Stirnplattenanschluss" 20 || fail "the program's window did not appear"
window=$WIN
acknowledge four_bolts_row_refused.png
focus_window "$window"
wx=$X
wy=$Y
wait_state page 1
tab 2
wait_state page 2
sleep 0.5
shot four_bolts_row_page2.png
reason=$(awk '$1 == "page_text" && /je Schraubenreihe werden im EC 3-1-8 nicht behandelt/' "$work/state")
[[ -n "$reason" ]] || fail "the main-beam page shows the red 4 without its reason"
preview four_bolts_row_preview.png
LC_ALL=C grep -a -q 'Schraubenabst' "$work/POS1_01.VUZ" || fail "the preview's list names no spacing"
if LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ"; then fail "the list proves p_x = 30 mm"; fi
end_run quit 0

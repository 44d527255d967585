# The end plate with four bolts a row at the main beam (the plate 250 mm
# wide, e_x,0 30 mm, p_x 60 mm: every distance holds): the main-beam page
# (four_bolts_row_page2.png) shows the "4" of "Anzahl Schrauben je Reihe"
# red, and below it why: the model of EC 3-1-8 is one of two bolts a
# row. The run ends with "beenden ohne zu speichern".
need_tools xdotool import convert

open_work_folder end_plate
sed -i '132s/^ 2 40.000000 0.000000 2 40.000000 0.000000/ 2 40.000000 0.000000 4 30.000000 60.000000/
        s/^ 10.000000 170.000000 150.000000$/ 10.000000 250.000000 150.000000/
        s/^ 10.000000 150.000000 170.000000$/ 10.000000 150.000000 250.000000/' "$work/POS1_01.INP"
grep -q '^ 2 40.000000 0.000000 4 30.000000 60.000000' "$work/POS1_01.INP" || fail "the example's layout line moved"
start Stirnplattenanschluss
tab 2
wait_state page 2
sleep 0.5
shot four_bolts_row_page2.png
reason=$(awk '$1 == "page_text" && /EC 3-1-8 ist nur das Modell/' "$work/state")
[[ -n "$reason" ]] || fail "the main-beam page shows the red 4 without its reason"
end_run quit 0

# A shear force no connection carries, on the fin-plate example as it is
# (proven): 99 999 999 999 kN typed into the first load case on the loads
# page. The results page shows the data check's refusal in a message window
# and marks the side failed (no value, never "ok"); the preview's list names
# the finding and says "Fehler in den Eingabedaten"; the run ends without
# saving and the input file is as it was.
need_tools xdotool import
open_work_folder
cp "$work/POS1_01.INP" "$work/before_huge.INP"
start
[[ "$(state not_provable)" == "0" ]] || fail "the example is not proven before the huge shear"
tab 5
wait_state page 5
type_into loads_last_V1z 99999999999
sleep 0.8
shot loads_huge_shear.png
tab 6
acknowledge huge_shear_refused.png
wait_state page 6
wait_state load_1_V1z 99999999999.0
sleep 0.5
shot page6_huge_shear.png
data_check_refused "the huge shear" 'Fehler Schnittgr.*Lk 1: Querkraft V.*= 99999999999.0 kN, zul' huge_shear_preview.png
end_run quit 0
cmp -s "$work/POS1_01.INP" "$work/before_huge.INP" || fail "the input file changed without saving"

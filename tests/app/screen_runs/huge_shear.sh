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
read -r vx vy <<<"$(state loads_last_V1z)"
[[ "$vx" -ge 0 ]] || fail "the loads page shows no V1z field"
click $((vx + 8)) $((vy - 5))
type_text 99999999999 80
press_key Return
sleep 0.8
shot loads_huge_shear.png
tab 6
acknowledge huge_shear_refused.png
wait_state page 6
wait_state load_1_V1z 99999999999.0
sleep 0.5
shot page6_huge_shear.png
read -r flags _ <<<"$(state result_1)"
(( flags & 4 )) || fail "the right side is not marked failed: $(state result_1)"
[[ "$(state not_provable)" == "1" ]] || fail "the huge shear counts as provable"
preview huge_shear_preview.png
LC_ALL=C grep -a -q 'Fehler Schnittgr.*Lk 1: Querkraft V.*= 99999999999.0 kN, zul' "$work/POS1_01.VUZ" ||
  fail "the preview's list does not name the huge shear"
LC_ALL=C grep -a -q 'Fehler in den Eingabedaten' "$work/POS1_01.VUZ" || fail "the list takes the huge shear"
LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ" && fail "the list proves the huge shear"
end_run quit 0
cmp -s "$work/POS1_01.INP" "$work/before_huge.INP" || fail "the input file changed without saving"

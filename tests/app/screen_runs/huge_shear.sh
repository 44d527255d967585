# A shear force no connection carries, on the fin-plate example as it is
# (proven): 99 999 999 999 kN typed into the first load case on the loads
# page is refused when it is typed, with a message window that names the
# cell, the value and the data check's bound of 100 000 kN
# (huge_shear_refused.png); the case keeps its 40 kN, the results page
# still proves the example; the run ends without saving and the input file
# is as it was. (A file that holds such a force is the data check's: the
# unbounded-loads tests.)
need_tools xdotool import
open_work_folder
cp "$work/POS1_01.INP" "$work/before_huge.INP"
start
[[ "$(state not_provable)" == "0" ]] || fail "the example is not proven before the huge shear"
tab 5
wait_state page 5
before=$(state messages)
type_into loads_last_V1z 99999999999
acknowledge huge_shear_refused.png
wait_state messages $((before + 1))
LC_ALL=C grep -a -q 'Lastkombination 1, Spalte V1z,Ed \[kN\] = 1e+11 ist gr.*Wert 100000\. | Der Wert bleibt 40\.' \
  <<<"$(state message)" || fail "the refusal does not name cell, value and bound: $(state message)"
shot loads_huge_shear.png
tab 6
wait_state page 6
wait_state load_1_V1z 40.0
[[ "$(state not_provable)" == "0" ]] || fail "the refused shear made the example unprovable"
end_run quit 0
cmp -s "$work/POS1_01.INP" "$work/before_huge.INP" || fail "the input file changed without saving"

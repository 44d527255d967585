# The loads page of the end-plate example (one load case). The run's state
# dump names the rows of the load table and the screen places of its append
# button and of the last row's V1z field.
#   1. the loads tab: one row; screenshot loads.png;
#   2. the append button: two rows;
#   3. the new row's V1z field: click, type 150, Enter; screenshot;
#   4. "Vorschau": the list written holds "Lk 2" with V1,Ed = 150.00 kN,
#      and the PDF the viewer gets shows it;
#   5. "Ende", "beenden ohne zu speichern": exit code 0, the input file as
#      it was.
need_tools xdotool import pdftotext
open_work_folder end_plate
cp "$work/POS1_01.INP" "$work/original.INP"
start Stirnplattenanschluss

# 1. The loads tab (the fifth).
tab 5
wait_state page 5
wait_state loads_rows 1
sleep 0.5
shot loads.png

# 2. The append button below the last row.
read -r ax ay <<<"$(state loads_append)"
[[ "$ax" -ge 0 ]] || fail "the loads page shows no table"
click $((ax + 17)) $((ay + 8))
wait_state loads_rows 2
sleep 0.5

# 3. V1z = 150 kN into the new row.
type_into loads_last_V1z 150
sleep 0.8
shot loads_appended.png

# 4. "Vorschau": the list holds the new load case.
preview
LC_ALL=C grep -a -q ' Lk 2: .*= 150.00 kN' "$work/POS1_01.VUZ" ||
  { LC_ALL=C grep -a -n ' Lk [0-9]' "$work/POS1_01.VUZ" | head; fail "the list does not hold Lk 2 with 150 kN"; }
pdftotext "$work/seen.pdf" "$work/seen.txt" || fail "the PDF cannot be read"
grep -q '150.00 kN' "$work/seen.txt" || fail "the PDF does not show 150.00 kN"
sleep 0.5
shot loads_preview.png
wait_state loads_rows 2

# 5. "Ende", "beenden ohne zu speichern".
end_run quit 0
cmp -s "$work/POS1_01.INP" "$work/original.INP" || fail "the input file changed without saving"

# The bolted cleats example, driven as an engineer drives it: a design made
# to fail two ways, mended, previewed, saved, opened again and left without
# saving. The results page and the printed list must agree at every step.
#   1. the results tab shows the utilisation of the example's final result;
#   2. one bolt row on the secondary beam: the eccentricity moment cannot be
#      carried, the page marks the right side failed and warns, and the
#      preview's list reports the error and proves nothing;
#   3. two rows again and 200 kN in the second combination: the page shows
#      the list's max U = 2.259 with its warning, the list is not proven;
#   4. 60 kN: no warning, the list's max U = 0.710 and "Nachweis erbracht";
#   5. "speichern und beenden": exit code 1, the input holds 60 kN and the
#      list on disk is the proven one;
#   6. a second run brings back 0.710; 70 kN typed, the beam made an
#      IPE330 and previewed (new drawings), then "beenden ohne zu
#      speichern": exit code 0, input, list and drawings byte for byte as
#      saved.
need_tools xdotool import pdftotext
open_work_folder cleats_bolted
title="Winkelanschluss geschraubt/geschraubt"

# The final result's max U of a list.
listed_U() { LC_ALL=C grep -a 'Maximale Ausnutzung \[' "$1" | grep -o 'max U = [0-9.]*' | awk '{print $4}'; }
same_U() {  # shown listed what
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(b != "" && a - b < 0.0006 && b - a < 0.0006) }' ||
    fail "$3: the page shows U = $1, the list $2"
}
page_warns() { grep -a -q '^page_text .*Tragfähigkeit nicht gewährleistet' "$work/state"; }
results_tab() {
  tab 6
  wait_state page 6
  sleep 0.5
}
second_load() {  # kN, into the last row of the loads table
  tab 5
  wait_state page 5
  type_into loads_last_V1z "$1"
  sleep 0.5
}
bolt_rows() {  # vertical rows on the secondary beam
  tab 3
  wait_state page 4
  type_into field_n_z_right "$1"
  wait_state n_z_right "$1"
}

# --- 1. the example as shipped ---------------------------------------------
start "$title"
results_tab
shot results_shipped.png
same_U "$(state U_max)" "$(listed_U "$work/POS1_01.VUZ")" "the shipped example"
page_warns && fail "the shipped example is proven, the page warns"

# --- 2. one bolt row: the connection cannot be computed ---------------------
bolt_rows 1
results_tab
shot results_one_row.png
read -r flags u_sig u_a _ <<<"$(state result_1)"
[[ "$u_a" == "-1.0000" ]] || fail "one bolt row gives a connection result: $(state result_1)"
[[ "$(state not_provable)" == "1" ]] || fail "one bolt row counts as provable"
page_warns || fail "one bolt row: the page does not warn"
preview
LC_ALL=C grep -a -q 'Fehler bei der Berechnung der Anschlusstragf' "$work/POS1_01.VUZ" ||
  fail "the list of one bolt row reports no error"
if LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ"; then fail "the list proves one bolt row"; fi

# --- 3. two rows, 200 kN: provable, failed ----------------------------------
bolt_rows 2
second_load 200
results_tab
shot results_200kN.png
page_warns || fail "200 kN: the page does not warn"
preview
same_U "$(state U_max)" "$(listed_U "$work/POS1_01.VUZ")" "200 kN"
same_U "$(state U_max)" 2.259 "200 kN"
if LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ"; then fail "the list proves 200 kN"; fi

# --- 4. 60 kN: proven -------------------------------------------------------
second_load 60
results_tab
shot results_60kN.png
page_warns && fail "60 kN: the page warns"
preview
same_U "$(state U_max)" "$(listed_U "$work/POS1_01.VUZ")" "60 kN"
same_U "$(state U_max)" 0.710 "60 kN"
LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ" || fail "the list of 60 kN is not proven"

# --- 5. saved ---------------------------------------------------------------
end_run save 1 end_sheet_save.png
grep -q '^ 5000.000000 60000.000000 ' "$work/POS1_01.INP" || fail "the input file does not hold 60 kN"
same_U 0.710 "$(listed_U "$work/POS1_01.VUZ")" "the saved list"
LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ" || fail "the saved list is not proven"
cp "$work/POS1_01.INP" "$work/saved.INP"
cp "$work/POS1_01.VUZ" "$work/saved.VUZ"
mkdir -p "$work/saved"
cp "$work"/POS1*.SPF "$work/saved/" || fail "the saved run left no drawings"

# --- 6. opened again, edited, left without saving ---------------------------
start "$title"
results_tab
same_U "$(state U_max)" 0.710 "the run opened again"
[[ "$(state n_z_right)" == "2" ]] || fail "the run opened again has $(state n_z_right) bolt rows"
second_load 70
results_tab
same_U "$(state U_max)" 0.8208 "70 kN"
tab 3
wait_state page 4
type_into field_name_right IPE330
wait_state beam_right IPE330
preview
LC_ALL=C grep -a -q 'IPE330' "$work/POS1_01.VUZ" || fail "the preview's list does not show the IPE330"
redrawn=0
for drawing in "$work"/saved/*.SPF; do
  cmp -s "$drawing" "$work/$(basename "$drawing")" || redrawn=1
done
(( redrawn )) || fail "the preview drew the IPE330 into no drawing"
end_run quit 0 end_sheet_quit.png
cmp -s "$work/POS1_01.INP" "$work/saved.INP" || fail "the input file changed without saving"
cmp -s "$work/POS1_01.VUZ" "$work/saved.VUZ" || fail "the list changed without saving"
for drawing in "$work"/saved/*.SPF; do
  cmp -s "$drawing" "$work/$(basename "$drawing")" || fail "the drawing $(basename "$drawing") changed without saving"
done

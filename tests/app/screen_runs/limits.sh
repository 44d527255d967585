# Values outside what a field or the data check takes, typed into the right
# side's page of the fin-plate example (the plate thickness's refusals are
# save_and_quit's, the huge shear is huge_shear's).
#   1. the vertical bolt-row count n_z: 50 (its limit is 20), -1 (it is 1)
#      and 3.7 (a count is whole, never cut) are refused, each with a message window that names the field, the
#      value and the limit; the count stays 2 with its one spacing;
#   2. the horizontal count n_x: "abc" is refused as no number; it stays 1;
#   3. a fin plate 1 000 000 mm long: refused when it is typed, with a
#      message window that names the field, the value and the data check's
#      limit of 10 000 mm (refused_long_plate.png); the length stays 100;
#   4. a fin plate 9 999 mm long, within the limit: taken without a message
#      and shown whole ("9999.0"); the sketch and the side view stay in their
#      frames: around them the right column is bare page, and the left part
#      of the page, the length's label and unit beside its field included, is
#      as it was (screenshots page4_before.png, page4_long_plate.png);
#   5. the plate back to 100 mm and a shear of 99 999 kN (within the data
#      check's bound, far beyond the connection): every percentage the
#      results page shows reads ">9999%", and the strip left of the results
#      column's line is as on the example's results page (page6.png,
#      page6_overloaded.png): no number runs over its column;
#   6. "beenden ohne zu speichern": the input file as it was.
need_tools xdotool import convert compare
open_work_folder
cp "$work/POS1_01.INP" "$work/original.INP"

# The message window's lines, as the run's state dump names the last one,
# hold each text (plain ASCII parts of it).
message_has() {  # text...
  local text
  for text; do
    LC_ALL=C grep -a -F -q -- "$text" <<<"$(state message)" || fail "the message \"$(state message)\" lacks \"$text\""
  done
}

# Acknowledges the message window that must be up and waits for the dump of
# the pass after it.
refused() {  # screenshot name
  local before
  before=$(state messages)
  acknowledge "$1"
  wait_state messages $((before + 1))
}

# The field of a state line: click into it, type, Enter.
# The count of pixels of a rectangle of a screenshot that differ from the
# colour, leaving out the rectangles given as "x1 y1 x2 y2" (painted over
# in that colour first).
other_pixels() {  # image colour x1 y1 x2 y2 [left-out rectangle ...]
  local image=$1 colour=$2 x1=$3 y1=$4 x2=$5 y2=$6
  shift 6
  local draw=() r
  for r; do draw+=(-draw "rectangle ${r// /,}"); done
  timeout 20 convert "$image" -fill "rgb($colour)" "${draw[@]}" -crop "$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1" \
    +repage -fill black -opaque "rgb($colour)" -fill white +opaque black -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info:
}

# The count of pixels of a rectangle in which two screenshots differ.
differing_pixels() {  # image image x1 y1 x2 y2
  local geometry="$(($5 - $3 + 1))x$(($6 - $4 + 1))+$3+$4"
  timeout 20 convert "$1" -crop "$geometry" +repage "$work/a.png" || fail "no crop of $1"
  timeout 20 convert "$2" -crop "$geometry" +repage "$work/b.png" || fail "no crop of $2"
  timeout 20 compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1
}

start
tab 6
wait_state page 6
sleep 0.5
shot page6.png
tab 3
wait_state page 4
sleep 0.5
shot page4_before.png
[[ "$(state n_z_right) $(state n_x_right) $(state p_z_right)" == "2 1 70.0" ]] ||
  fail "the example's bolt rows are not 2 by 1 at 70 mm: $(state n_z_right) $(state n_x_right) $(state p_z_right)"

# 1. n_z: above and below its limits.
type_into field_n_z_right 50
refused refused_n_z_50.png
message_has "Anzahl der Schraubenreihen vertikal n_z = 50 ist gr" "Wert 20." "Der Wert bleibt 2."
type_into field_n_z_right -1
refused refused_n_z_negative.png
message_has "Anzahl der Schraubenreihen vertikal n_z = -1 ist kleiner als der kleinste zul" "Wert 1." "Der Wert bleibt 2."
type_into field_n_z_right 3.7
refused refused_n_z_fraction.png
message_has "Anzahl der Schraubenreihen vertikal n_z = 3.7 ist keine ganze Zahl" "Der Wert bleibt 2."
[[ "$(state n_z_right) $(state p_z_right)" == "2 70.0" ]] ||
  fail "the refused counts changed the rows: n_z = $(state n_z_right), p_z = $(state p_z_right)"

# 2. n_x: letters.
type_into field_n_x_right abc
refused refused_n_x_letters.png
message_has "Anzahl der Schraubenreihen horizontal n_x: die Eingabe \"abc\" ist keine Zahl." "Der Wert bleibt 1."
[[ "$(state n_x_right)" == "1" ]] || fail "the letters changed n_x to $(state n_x_right)"

# 3. The plate 1 000 000 mm long: refused when typed.
type_into field_l_fin_right 1000000
refused refused_long_plate.png
message_has "Blechl" "nge l_F = 1000000 ist gr" "Wert 10000." "Der Wert bleibt 100."
[[ "$(state l_fin_right)" == "100.00" ]] || fail "the refused length changed the plate to $(state l_fin_right)"

# 4. The plate 9 999 mm long: taken, shown in its field, the drawings in
# their frames.
handed=$(state messages)
type_into field_l_fin_right 9999
wait_state l_fin_right 9999.00
sleep 0.8
shot page4_long_plate.png
[[ "$(state messages)" == "$handed" ]] || fail "the plate length was refused on the page: $(state message)"
[[ "$(state shown_l_fin_right)" == "9999.0" ]] || fail "the length field shows \"$(state shown_l_fin_right)\""
[[ "$(state drawn_boxes)" == 2 ]] || fail "the page has $(state drawn_boxes) drawn boxes, not the sketch and the side view"
read -r s1x1 s1y1 s1x2 s1y2 <<<"$(state drawn_box_1)"
read -r s2x1 s2y1 s2x2 s2y2 <<<"$(state drawn_box_2)"
read -r ox oy <<<"$(state page_origin)"
read -r vw vh <<<"$(state page_view_size)"
background=$(pixel "$out/page4_before.png" $((ox + 20)) $((oy + vh - 20)))
# The right column from the top of the sketch down to the page's end, the
# two frames and the hinge markers' legend in the line below the sketch
# (a marker and "Gelenk", 60 pixels at the frame's left end) left out:
# bare page.
stray=$(other_pixels "$out/page4_long_plate.png" "$background" $((s1x1 - 10)) "$s1y1" $((s1x2 + 10)) $((oy + vh - 5)) \
  "$s1x1 $s1y1 $s1x2 $s1y2" "$s2x1 $s2y1 $s2x2 $s2y2" "$s1x1 $((s1y2 + 1)) $((s1x1 + 60)) $((s1y2 + 15))")
[[ "$stray" == 0 ]] || fail "$stray pixels of the drawings lie outside their frames"
# The left part, the length's field left out: as before.
read -r lx ly <<<"$(state field_l_fin_right)"
timeout 20 convert "$out/page4_before.png" -fill black -draw "rectangle $((lx - 7)),$((ly - 13)),$((lx + 56)),$((ly + 5))" \
  "$work/before_masked.png" || fail "no masked picture"
timeout 20 convert "$out/page4_long_plate.png" -fill black -draw "rectangle $((lx - 7)),$((ly - 13)),$((lx + 56)),$((ly + 5))" \
  "$work/after_masked.png" || fail "no masked picture"
moved=$(differing_pixels "$work/before_masked.png" "$work/after_masked.png" "$ox" "$oy" $((s1x1 - 25)) $((oy + vh - 5)))
[[ "$moved" == 0 ]] || fail "the left part of the page changed in $moved pixels beside the length's field"

# 5. The plate back, a shear the connection cannot carry by far: the
# percentages stay in their column.
tab 3
wait_state page 4
type_into field_l_fin_right 100
wait_state l_fin_right 100.00
tab 5
wait_state page 5
type_into loads_last_V1z 99999
sleep 0.8
tab 6
wait_state page 6
wait_state load_1_V1z 99999.0
sleep 0.8
shot page6_overloaded.png
percents=$(state results_percents)
[[ -n "$percents" ]] || fail "the results page shows no percentage"
for p in $percents; do [[ "$p" == '>9999%' ]] || fail "the results page shows $p among \"$percents\""; done
# The strip from the titles' end to the column's line (x 347 of the page),
# over the rows of the table: blank on both pages. The failing case says
# why in the list's words.
LC_ALL=C grep -a -q "page_text .*Versagen bei: " "$work/state" ||
  fail "the overloaded case does not say which check failed"
read -r ox oy <<<"$(state page_origin)"
# (The rows of the first case only: below them the failing case names its
# failed check, which moves what follows.)
over=$(differing_pixels "$out/page6.png" "$out/page6_overloaded.png" $((ox + 270)) $((oy + 60)) $((ox + 345)) $((oy + 135)))
[[ "$over" == 0 ]] || fail "a number runs over the results column ($over pixels left of its line changed)"

# 6. The end without saving.
end_run quit 0
cmp -s "$work/POS1_01.INP" "$work/original.INP" || fail "the input file changed without saving"

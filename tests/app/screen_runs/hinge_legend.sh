# The connection sketch's red hexagon marks each side's hinge; a legend in
# the line below the sketch names it ("Gelenk"), clear of the drawing. The
# fin-plate example on the general page, the main-beam page and the right
# side's page; then the left beam ticked on the left side's page and the
# general page again, with both sides' markers. The run's state dump gives
# the sketch's place (the page's first drawn box); each page is kept
# (page_N.png, N the tab) and the sketch with the line below it cut out of
# it (sketch_N.png); the legend's line holds red (the marker) and dark
# pixels (the word). Last, the right side's page under the end sheet ("X"):
# the sketch and the legend's line keep every pixel the sheet's box does not
# cover (the legend at the line's left end lies under the box there), and
# after Esc the legend shows again. The run ends without saving.
need_tools xdotool import convert
open_work_folder
start

shoot_sketch() {  # tab picture
  local pages=(0 1 2 4 3) x1 y1 x2 y2 red dark
  tab "$1"
  wait_state page "${pages[$1]}"
  sleep 0.5
  read -r x1 y1 x2 y2 <<<"$(state drawn_box_1)"
  [[ -n "$x2" ]] || fail "tab $1 shows no sketch"
  shot "page_$2.png"
  timeout 10 convert "$out/page_$2.png" -crop "$((x2 - x1 + 11))x$((y2 - y1 + 31))+$((x1 - 5))+$((y1 - 5))" +repage \
    "$out/sketch_$2.png" || fail "cropping the sketch of tab $1"
  # The legend's line: below the frame, at its left end.
  red=$(timeout 10 convert "$out/page_$2.png" -crop "70x20+$x1+$((y2 + 1))" +repage \
    -fx 'r > 0.6 && g < 0.4 && b < 0.4 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
  dark=$(dark_pixels "$out/page_$2.png" $((x1 + 10)) $((y2 + 1)) $((x1 + 70)) $((y2 + 20)))
  echo "tab $1: legend line red $red, dark $dark"
  [[ "$red" -gt 4 && "$dark" -gt 20 ]] || fail "tab $1: no hinge legend below the sketch (red $red, dark $dark)"
}

shoot_sketch 1 1
shoot_sketch 2 2
shoot_sketch 3 3
left_beam_present
shoot_sketch 4 4
shoot_sketch 1 1_both

# Under the end sheet: the sketch's box with the legend's line, the sheet's
# box (its view grown by its frame, title and buttons) blacked out in both
# pictures; nothing else may differ.
shoot_sketch 3 3_before_sheet
read -r x1 y1 x2 y2 <<<"$(state drawn_box_1)"
bar 380
wait_state sheet_open 1
sleep 0.5
shot under_sheet.png
read -r sx1 sy1 sx2 sy2 <<<"$(state sheet_view)"
[[ -n "$sy2" ]] || fail "the end sheet has no box in the state"
mask="rectangle $((sx1 - 12)),$((sy1 - 45)) $((sx2 + 12)),$((sy2 + 50))"
region="$((x2 - x1 + 11))x$((y2 - y1 + 26))+$((x1 - 5))+$((y1 - 5))"
for f in page_3_before_sheet under_sheet; do
  timeout 10 convert "$out/$f.png" -fill black -draw "$mask" -crop "$region" +repage "$out/${f}_masked.png" ||
    fail "masking $f"
done
differ=$(timeout 10 compare -metric AE "$out/page_3_before_sheet_masked.png" "$out/under_sheet_masked.png" null: 2>&1)
echo "under the end sheet: $differ pixels of the sketch and its legend line differ outside the sheet's box"
[[ "$differ" == 0 ]] || fail "the page behind the end sheet lost $differ pixels of the sketch or its legend"
press_key Escape
wait_state sheet_open 0
shoot_sketch 3 3_after_sheet

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

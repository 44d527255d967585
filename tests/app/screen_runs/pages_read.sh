# Every page of the fin-plate example read off the window, the left beam
# ticked so that its page shows all it has. The state dump gives the boxes
# of the texts and number fields of the page shown.
#   1. each page (read_page1.png … read_page6.png): no text over another
#      or under a field, two texts of a line at least half a character
#      apart ("Nebenträger links" and its neighbours), the first and last
#      letter of every text the view shows inked;
#   2. the general page: the γ of "γM0" and "γM2" is the screen's own γ
#      pattern, not a box-drawing "└";
#   3. the bolt rows: the counts n_z and n_x carry no unit "mm".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"
open_work_folder
start

# The screen's γ (9 rows from 6 above the base line).
gamma=(x...x x...x .x.x. .x.x. ..x.. ..x.. .x.x. .x.x. ..x..)

# The place of the γ drawn just before its index (the index a text of its
# own, lowered) into GX, GY: the pattern's top left corner.
gamma_before() {  # index
  local x1 y2
  read -r x1 y2 <<<"$(awk -v k=page_text -v i="$1" '$1 == k {
      if ($7 == i && NF == 7 && last != "") { print last; exit }
      last = $7 == "γ" && NF == 7 ? $2 " " $5 : ""
    }' "$work/state")"
  [[ -n "${x1:-}" ]] || fail "the general page shows no γ before $1"
  GX=$x1
  GY=$((y2 - 2 - 6))
}

pages=(0 1 2 4 3 5 6)  # the page of each tab
counts=0
tab 4
wait_state page 3
read -r lx ly <<<"$(state check_left_present)"
[[ "$lx" -ge 0 ]] || fail "the left side's page has no check box for its beam"
click $((lx - 12)) $((ly - 4))
wait_state left_present 1
for t in 1 2 3 4 5 6; do
  tab "$t"
  wait_state page "${pages[$t]}"
  sleep 0.7
  shot "read_page${pages[$t]}.png"
  echo "page ${pages[$t]}:"
  check_readable page "$out/read_page${pages[$t]}.png"
  if [[ ${pages[$t]} == 1 ]]; then
    for index in M0 M2; do
      gamma_before "$index"
      glyph_at "$out/read_page1.png" "$GX" "$GY" "${gamma[@]}" ||
        fail "the γ of γ$index at $GX,$GY is not the screen's γ"
      echo "the γ of γ$index at $GX,$GY drawn as γ"
    done
  fi
  # The bolt-row counts: no "mm" on their lines.
  for label in "Anzahl der Schraubenreihen vertikal" "Anzahl der Schraubenreihen horizontal"; do
    read -r _ _ _ cy2 _ <<<"$(text_box page "$label")"
    [[ -n "${cy2:-}" ]] || continue
    counts=$((counts + 1))
    units=$(awk -v y="$cy2" '$1 == "page_text" && $5 == y && $7 == "mm"' "$work/state")
    [[ -z "$units" ]] || fail "\"$label\" on page ${pages[$t]} carries the unit mm: $units"
    echo "\"$label\" on page ${pages[$t]}: no unit"
  done
done
((counts >= 2)) || fail "no page shows the bolt-row counts (found $counts)"

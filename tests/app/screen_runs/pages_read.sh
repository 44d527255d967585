# Every page of the bundled examples read off the window: the fin plate,
# the end plate and the bolted/welded cleats, each with its left beam
# ticked so that the side pages show all they have. The state dump gives
# the boxes of the texts and number fields of the page shown.
#   1. each page (EXAMPLE_page1.png … EXAMPLE_page6.png): no text over
#      another or on a number field's frame, two texts of a line at least
#      half a character apart ("Nebenträger links" and its neighbours, a
#      letter and its index), the first and last letter of every text the
#      view shows inked;
#   2. the general page: the γ of "γM0" and "γM2" is the screen's own γ
#      pattern, not a box-drawing "└";
#   3. the bolt rows at the secondary beam: the counts n_z and n_x carry no
#      unit "mm".
# Each run ends with "beenden ohne zu speichern".
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"

# The screen's γ (9 rows from 6 above the base line).
gamma=(x...x x...x .x.x. .x.x. ..x.. ..x.. .x.x. .x.x. ..x..)

# The place of the letter drawn just before the index (a text of its own,
# lowered) into GX, GY (the pattern's top left corner) and the letter into
# GL.
gamma_before() {  # index
  local x1 y2
  read -r x1 y2 GL <<<"$(awk -v k=page_text -v i="$1" '$1 == k {
      if ($7 == i && NF == 7 && last != "") { print last; exit }
      last = NF == 7 ? $2 " " $5 " " $7 : ""
    }' "$work/state")"
  [[ -n "${x1:-}" ]] || fail "the general page shows no letter before $1"
  GX=$x1
  GY=$((y2 - 2 - 6))
}

pages=(0 1 2 4 3 5 6)  # the page of each tab
counts=0

read_example() {  # example title
  open_work_folder "$1"
  start "$2"
  tab 4
  wait_state page 3
  local lx ly
  read -r lx ly <<<"$(state check_left_present)"
  [[ "$lx" -ge 0 ]] || fail "the left side's page of $1 has no check box for its beam"
  if [[ "$(state left_present)" == 0 ]]; then
    click $((lx - 12)) $((ly - 4))
    wait_state left_present 1
  fi
  local t picture
  for t in 1 2 3 4 5 6; do
    tab "$t"
    wait_state page "${pages[$t]}"
    sleep 0.5
    picture="$1_page${pages[$t]}.png"
    shot "$picture"
    echo "$1, page ${pages[$t]}:"
    check_readable page "$out/$picture"
    if [[ ${pages[$t]} == 1 ]]; then
      for index in M0 M2; do
        gamma_before "$index"
        glyph_at "$out/$picture" "$GX" "$GY" "${gamma[@]}" ||
          fail "the letter \"$GL\" before $index at $GX,$GY is not drawn as the screen's γ"
        [[ "$GL" == "γ" ]] || fail "the page names the letter before $index \"$GL\", not γ"
        echo "the γ of γ$index at $GX,$GY drawn as γ"
      done
    fi
    # The bolt-row counts: no "mm" on their lines.
    local label cy2 units
    for label in "Anzahl der Schraubenreihen vertikal" "Anzahl der Schraubenreihen horizontal"; do
      read -r _ _ _ cy2 _ <<<"$(text_box page "$label")"
      [[ -n "${cy2:-}" ]] || continue
      counts=$((counts + 1))
      units=$(awk -v y="$cy2" '$1 == "page_text" && $5 == y && $7 == "mm"' "$work/state")
      [[ -z "$units" ]] || fail "\"$label\" on page ${pages[$t]} of $1 carries the unit mm: $units"
      echo "\"$label\" on page ${pages[$t]}: no unit"
    done
  done
  end_run quit 0
  rm -rf "$work"
  work=
}

read_example fin_plate Fahnenblechanschluss
read_example end_plate Stirnplattenanschluss
read_example cleats_bolted_welded "Winkelanschluss geschraubt/geschweißt"
((counts >= 2)) || fail "no page shows the bolt-row counts (found $counts)"

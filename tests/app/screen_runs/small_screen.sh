# The fin-plate example on a 1280 x 1024 screen under a window manager
# (openbox), where the sheet fills the screen and the 3D viewer has no room
# beside it:
#   1. the window's client area, and the frame round it, lie wholly on the
#      screen (sheet_fits.png, the screen);
#   2. with the viewer built: the bar's 3D button; the viewer opens over the
#      sheet in its bottom right corner, clear of the tab row and bar and of
#      the loads page's "Schnittgrößen aus Text-Datei einlesen" and
#      "Tabelle löschen" (viewer_loads.png), its frame on the screen, and
#      the pointer over either button is over the sheet, not the viewer;
#   3. page "rechts", the viewer moved over the page's right column of
#      fields (tab_00.png): t_F clicked, then Tab 16 times through the
#      page's fields; after every Tab (tab_NN.png) the field with the
#      keyboard shows its selected text on the screen, the viewer on the
#      screen and off the sheet's tab row and bar; a stop that shows no
#      field is taken again with the viewer unmapped
#      (tab_NN_without_viewer.png): no field then either, or the viewer hid
#      it;
#   4. the viewer moved over b_F (the row below t_F), t_F clicked and Tab
#      pressed: b_F takes the keyboard and the viewer moves off it
#      (over_b_F.png before, gave_way.png after);
#   5. the viewer's own settings keep the place the user moved it to, not
#      the one it gave way to;
#   6. page "Allgemein", the viewer moved over the bolt size's choice list
#      (over_choice.png), "Kennung" clicked and Tab: the list opens with
#      the keyboard and the viewer moves off the field and its list
#      (choice_gave_way.png);
#   7. "Ende", Return saves: exit code 1.
need_tools xdotool import convert xprop xwininfo
source "$(dirname "${BASH_SOURCE[0]}")/../managed_screen.sh"
prepare_managed_run
start
read -r sw sh < <(timeout 5 xdotool getdisplaygeometry)
((sw == 1280 && sh == 1024)) || fail "the screen is ${sw}x${sh}, not 1280x1024"

# 1. The whole client area and its frame on the screen.
read -r fl fr ft fb < <(frame_extents "$window")
echo "client ${WIDTH}x${HEIGHT}+${X}+${Y}, frame ${fl:-?} ${fr:-?} ${ft:-?} ${fb:-?}"
[[ -n "${ft:-}" ]] || fail "openbox gave the window no frame"
((X - fl >= 0 && Y - ft >= 0 && X + WIDTH + fr <= sw && Y + HEIGHT + fb <= sh)) ||
  fail "the window ${WIDTH}x${HEIGHT}+${X}+${Y} with its frame leaves the screen of ${sw}x${sh}"
timeout 10 import -window root "$out/sheet_fits.png" || fail "no screenshot"

# The viewer's frame (outer rectangle on the root) into VX1 VY1 VX2 VY2.
viewer_frame() {
  local vx vy vw vh vl vr vt vb
  read -r vx vy vw vh < <(window_geometry "$VWIN")
  read -r vl vr vt vb < <(frame_extents "$VWIN")
  VX1=$((vx - ${vl:-0}))
  VY1=$((vy - ${vt:-0}))
  VX2=$((VX1 + ${vl:-0} + vw + ${vr:-0}))
  VY2=$((VY1 + ${vt:-0} + vh + ${vb:-0}))
}
# The viewer's frame shares no pixel with the rectangle of the client area.
viewer_clear_of() {  # what x1 y1 x2 y2
  viewer_frame
  ((VX2 <= wx + $2 || wx + $4 < VX1 || VY2 <= wy + $3 || wy + $5 < VY1)) ||
    fail "the viewer ($VX1,$VY1)-($VX2,$VY2) covers $1 ($((wx + $2)),$((wy + $3)))-($((wx + $4)),$((wy + $5)))"
}
# The pixels of the screenshot in the colour of a field's selected text.
selection_pixels() {  # picture
  timeout 20 convert "$1" -fill black +opaque "#C8DCFF" -fill white -opaque "#C8DCFF" \
    -format "%[fx:round(mean*w*h)]" info:
}
viewer_on_screen() {
  viewer_frame
  ((VX1 >= 0 && VY1 >= 0 && VX2 <= sw && VY2 <= sh)) || fail "the viewer ($VX1,$VY1)-($VX2,$VY2) leaves the screen"
  ((VY1 >= wy + 56)) || fail "the viewer at y $VY1 covers the sheet's tab row and bar (to $((wy + 56)))"
}

if [[ -x "$binary_dir/_QT_2/Lumagram" ]]; then
  # 2. The viewer over the sheet, the loads page's buttons free.
  open_viewer
  focus_window "$window"
  tab 5
  wait_state page 5
  sleep 0.5
  viewer_on_screen
  echo "viewer ($VX1,$VY1)-($VX2,$VY2), sheet at $wx,$wy"
  # The two buttons, where the page wrote their texts; a click there
  # reaches the sheet: the window under the pointer is its (or its frame).
  for text in 'Schnittgrößen aus Text-Datei einlesen' 'Tabelle löschen'; do
    read -r bx1 by1 bx2 by2 < <(awk -v t="$text" '$1 == "page_text" { s = $7; for (i = 8; i <= NF; i++) s = s " " $i;
      if (s == t) { print $2, $3, $4, $5; exit } }' "$work/state")
    [[ -n "${by2:-}" ]] || fail "the loads page shows no \"$text\""
    viewer_clear_of "\"$text\"" "$bx1" "$by1" "$bx2" "$by2"
    move_pointer $((wx + (bx1 + bx2) / 2)) $((wy + (by1 + by2) / 2))
    under=$(timeout 5 xdotool getmouselocation --shell | awk -F= '/^WINDOW=/ { print $2 }')
    ((under == window)) || timeout 5 xwininfo -id "$under" -tree | grep -q "^ *$(printf '0x%x' "$window") " ||
      fail "over \"$text\" the pointer is over window $under, not the sheet $window"
  done
  timeout 10 import -window root "$out/viewer_loads.png" || fail "no screenshot"

  # 3. Tab through the right side's page, the viewer moved over the
  # page's right column of fields (n_z to e_x,n) as a user may move it.
  tab 3
  wait_state page 4
  read -r fx fy <<<"$(state field_t_fin_right)"
  [[ "$fx" -ge 0 ]] || fail "the right side's page has no plate thickness field"
  timeout 5 xdotool windowmove "$VWIN" $((wx + 840)) $((wy + 150))
  sleep 1
  viewer_frame
  echo "viewer moved to ($VX1,$VY1)-($VX2,$VY2)"
  viewer_clear_of "the plate thickness field" "$fx" $((fy - 14)) $((fx + 80)) $((fy + 4))
  timeout 10 import -window root "$out/tab_00.png" || fail "no screenshot"
  focus_window "$window"
  click $((fx + 8)) $((fy - 5))
  for k in $(seq -w 1 16); do
    press_key Tab
    sleep 0.6
    viewer_on_screen
    timeout 10 import -window root "$out/tab_$k.png" || fail "no screenshot"
    # The field with the keyboard shows its text selected (200, 220, 255)
    # on the screen; where none shows, the viewer taken away for a moment
    # tells whether it hid the field or the stop has none.
    seen=$(selection_pixels "$out/tab_$k.png")
    echo "Tab $k: viewer ($VX1,$VY1)-($VX2,$VY2), $seen selected pixels"
    if ((seen == 0)); then
      timeout 5 xdotool windowunmap --sync "$VWIN"
      timeout 10 import -window root "$out/tab_${k}_without_viewer.png" || fail "no screenshot"
      timeout 5 xdotool windowmap --sync "$VWIN"
      sleep 0.5
      (($(selection_pixels "$out/tab_${k}_without_viewer.png") == 0)) ||
        fail "Tab $k: the viewer covers the field that has the keyboard (tab_${k}_without_viewer.png)"
      echo "Tab $k: no field shows the keyboard, with the viewer or without it"
      focus_window "$window"
    fi
  done
  press_key Escape
  sleep 0.3

  # 4. The viewer over b_F gives way when Tab brings the keyboard there.
  bx=$fx by=$((fy + 22))
  # Its frame's top edge across b_F, t_F above it left free for the click.
  timeout 5 xdotool windowmove "$VWIN" $((wx + bx - 100)) $((wy + by - 8))
  sleep 1
  viewer_frame
  ((VX1 <= wx + bx + 80 && wx + bx < VX2 && VY1 <= wy + by + 4 && wy + by - 14 < VY2 && VY1 > wy + fy + 4)) ||
    fail "the viewer ($VX1,$VY1)-($VX2,$VY2) was not moved over b_F alone"
  timeout 10 import -window root "$out/over_b_F.png" || fail "no screenshot"
  focus_window "$window"
  click $((fx + 8)) $((fy - 5))
  press_key Tab
  sleep 1
  viewer_clear_of "b_F, which has the keyboard" "$bx" $((by - 14)) $((bx + 80)) $((by + 4))
  viewer_on_screen
  echo "gave way: viewer ($VX1,$VY1)-($VX2,$VY2)"
  timeout 10 import -window root "$out/gave_way.png" || fail "no screenshot"
  press_key Escape
  sleep 0.3
  # 5. Where the viewer moved to give way is not kept as its place: its own
  # settings keep where the user last moved it (over b_F).
  sleep 1
  own=$(ls "$work"/user/*Lumagram.ini 2>/dev/null | head -n 1)
  read -r px py _ < <(sed -n 's/^Place="\(.*\)"$/\1/p' "$own" 2>/dev/null)
  echo "the viewer's own place: ${px:-none} ${py:-}"
  [[ -n "${px:-}" ]] || fail "the viewer kept no place of the user's"
  ((px != VX1 || py != VY1)) || fail "the viewer kept ($px,$py), where it gave way, as its place"

  # 6. A choice list gives way as a field does: page "Allgemein", the
  # viewer over the bolt size's choice list "Schraubengröße" (not over
  # "Kennung" in the row above), "Kennung" clicked and Tab: the list
  # opens with the keyboard and the viewer moves off it and the field
  # (over_choice.png before, choice_gave_way.png after).
  tab 1
  wait_state page 1
  sleep 0.5
  page_text() {  # text [n]: the box of the page's n-th text that reads so
    awk -v t="$1" -v n="${2:-1}" '$1 == "page_text" { s = $7; for (i = 8; i <= NF; i++) s = s " " $i;
      if (s == t && --n == 0) { print $2, $3, $4, $5; exit } }' "$work/state"
  }
  read -r kx1 ky1 kx2 ky2 <<<"$(page_text Kennung)"
  read -r sx1 sy1 sx2 sy2 <<<"$(page_text Schraubengröße)"
  [[ -n "${ky2:-}" && -n "${sy2:-}" ]] || fail "the general page shows no \"Kennung\" or \"Schraubengröße\""
  # The choice field stands between the label and the next "Vorgabe" of its row.
  cx2=$(awk -v y="$sy1" '$1 == "page_text" && $7 == "Vorgabe" && $3 >= y - 3 && $3 <= y + 3 { print $2; exit }' "$work/state")
  [[ -n "$cx2" ]] || fail "no \"Vorgabe\" beside the bolt size"
  timeout 5 xdotool windowmove "$VWIN" $((wx + sx2 + 4)) $((wy + sy1 - 4))
  sleep 1
  viewer_frame
  ((VX1 < wx + cx2 && VY1 <= wy + sy2 && VY1 > wy + ky2 + 2)) ||
    fail "the viewer ($VX1,$VY1)-($VX2,$VY2) was not moved over the bolt size's choice list alone"
  timeout 10 import -window root "$out/over_choice.png" || fail "no screenshot"
  focus_window "$window"
  click $((kx2 + 60)) $(((ky1 + ky2) / 2))
  press_key Tab
  sleep 1
  viewer_clear_of "the bolt size's choice list, which has the keyboard" "$sx2" "$sy1" "$cx2" "$sy2"
  viewer_on_screen
  echo "choice list: viewer gave way to ($VX1,$VY1)-($VX2,$VY2)"
  timeout 10 import -window root "$out/choice_gave_way.png" || fail "no screenshot"
  press_key Escape
  sleep 0.3
  press_key Escape
  sleep 0.3
else
  echo "Lumagram is not built: the viewer is not looked at"
fi

# 7. "Ende" and Return: saved.
focus_window "$window"
save_on_end_sheet

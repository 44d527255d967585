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
#   5. "Ende", Return saves: exit code 1.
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
else
  echo "Lumagram is not built: the viewer is not looked at"
fi

# 5. "Ende" and Return: saved.
focus_window "$window"
save_on_end_sheet

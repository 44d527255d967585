# The 3D viewer on a screen too small to hold it beside the sheet: it lies
# over the sheet (moved over its centre), and every box the program opens stands
# above it and has the keyboard. The top window at a box's place is read
# from the X server (the window under the pointer moved there, and under a
# window manager its stacking list), first without a window manager, then
# under openbox:
#   1. "xyz" typed as the plate thickness: the message window is the top
#      window at its centre and has the keyboard (message_bare.png, the
#      screen); Return closes it;
#   2. "Ende": the end sheet, drawn on the sheet, is the top window at its
#      centre: the viewer's window is withdrawn while the end sheet is open
#      and comes back when it is left with Esc (end_sheet_bare.png);
#   3. openbox started: the viewer is transient for the sheet, not above
#      every window; the message window again (message_wm.png), the close
#      question after Alt+F4 (close_question_wm.png), above the viewer in
#      the stacking order and focused: Esc answers it with no; the end
#      sheet again (end_sheet_wm.png); Return saves and ends (exit code 1).
need_tools xdotool import convert xprop xwininfo
[[ -x "$binary_dir/_QT_2/Lumagram" ]] || { echo "Lumagram is not built: skipped"; exit 77; }
open_work_folder
unset KSV_PROGRAMPATH
start

find_viewer() {
  VWIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Q8-DI3 - Gelenkiger Tr.*Position 1' | head -n 1)
  [[ -n "$VWIN" ]] || fail "the viewer's window did not appear"
}
viewer_shown() { timeout 5 xwininfo -id "$VWIN" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The top-level window (a window manager's frame, where one runs) that the
# X server shows at the root point (x, y): the first shown child of the
# root window, in its stacking order from the top, that holds the point.
top_at() {  # x y
  local id x y w h
  while read -r id w h x y; do
    ((x <= $1 && $1 < x + w && y <= $2 && $2 < y + h)) || continue
    timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    echo "$id"
    return
  done < <(timeout 5 xwininfo -root -children |
    sed -n 's/^ *\(0x[0-9a-f]*\) .*  \([0-9]*\)x\([0-9]*\)+[-0-9]*+[-0-9]*  +\([-0-9]*\)+\([-0-9]*\)$/\1 \2 \3 \4 \5/p')
}

# The window is the top-level window at the point, or the client in it.
holds() {  # top-level window
  [[ $(($1)) -eq $(($2)) ]] || timeout 5 xwininfo -id "$1" -tree | grep -q "^ *$(printf '0x%x' "$2") "
}

# The window is the top window at the centre of the rectangle and the
# screen is kept as the picture, cut to the rectangle.
check_top() {  # what window x y width height picture
  local at
  at=$(top_at $(($3 + $5 / 2)) $(($4 + $6 / 2)))
  [[ -n "$at" ]] && holds "$at" "$2" ||
    fail "$1: the window at its centre is $at ($(timeout 5 xwininfo -id "$at" -tree 2>/dev/null | head -n 12)), not $2"
  timeout 10 import -window root "$out/$7" || fail "no screenshot"
  timeout 10 convert "$out/$7" -crop "$(($5 + 20))x$(($6 + 40))+$(($3 - 10 < 0 ? 0 : $3 - 10))+$(($4 - 30 < 0 ? 0 : $4 - 30))" \
    +repage "$out/$7" || fail "cropping $7"
}

# The viewer's window is above the window in the window manager's stacking
# list (or below it, with "below").
stacked() {  # window above|below
  local stacking k=0 w_at=-1 v_at=-1 id
  stacking=$(timeout 5 xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  for id in $stacking; do
    ((id == $1)) && w_at=$k
    ((id == VWIN)) && v_at=$k
    k=$((k + 1))
  done
  ((w_at >= 0 && v_at >= 0)) || fail "the stacking list $stacking lacks window $1 or the viewer $VWIN"
  if [[ $2 == above ]]; then ((v_at > w_at)); else ((v_at < w_at)); fi ||
    fail "the viewer is not $2 window $1 (stacking $stacking)"
}

# "xyz" as the plate thickness: the message window over the viewer.
message_over_viewer() {  # picture [wm]
  tab 3
  wait_state page 4
  type_into field_t_fin_right xyz
  find_window 'Meldung' 10 || fail "no message for xyz"
  local box=$WIN info bx by bw bh
  sleep 0.5
  info=$(timeout 5 xwininfo -id "$box")
  bx=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  by=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  bw=$(awk '/Width:/ { print $2 }' <<<"$info")
  bh=$(awk '/Height:/ { print $2 }' <<<"$info")
  check_top "the message" "$box" "$bx" "$by" "$bw" "$bh" "$1"
  [[ -n "${2:-}" ]] && stacked "$box" below
  (($(timeout 5 xdotool getwindowfocus) == box)) || fail "the message has not the keyboard"
  press_key Return
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Meldung$' >/dev/null 2>&1 || break; sleep 0.1; done
  focus_window "$window"
}

# The end sheet at the screen's centre (260 by 155): the viewer makes room.
end_sheet_over_viewer() {  # picture
  bar 380
  wait_state sheet_open 1
  sleep 0.5
  ! viewer_shown || fail "the viewer still covers the end sheet"
  check_top "the end sheet" "$window" $((wx + 640 - 130)) $((wy + 512 - 77)) 260 155 "$1"
}

# 0. The viewer, over the sheet's right part, moved over its centre.
bar 45
wait_state viewer 1
find_viewer
sleep 1.5
geo=$(timeout 5 xwininfo -id "$VWIN")
vx=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geo")
echo "viewer at x $vx, sheet at $wx,$wy"
((vx < wx + 1280)) || fail "the viewer found room beside the sheet: nothing is tested"
# It opens in the screen's bottom right corner, clear of the boxes at the
# centre: moved over the centre, as a user may move it, it is in their way.
timeout 5 xdotool windowmove --sync "$VWIN" 380 300 || fail "the viewer could not be moved"
sleep 1
timeout 10 import -window root "$out/viewer_over_sheet.png" || fail "no screenshot"

# 1. and 2. without a window manager.
message_over_viewer message_bare.png
end_sheet_over_viewer end_sheet_bare.png
press_key Escape
wait_state sheet_open 0
for _ in $(seq 50); do viewer_shown && break; sleep 0.1; done
viewer_shown || fail "the viewer did not come back after the end sheet"

# 3. Under openbox.
start_window_manager
sleep 1
focus_window "$window"
wx=$X wy=$Y
transient=$(timeout 5 xprop -id "$VWIN" WM_TRANSIENT_FOR)
[[ "$transient" == *"$(printf '0x%x' "$window")"* ]] || fail "the viewer is not transient for the sheet: $transient"
[[ "$(timeout 5 xprop -id "$VWIN" _NET_WM_STATE)" != *_NET_WM_STATE_ABOVE* ]] || fail "the viewer is kept above every window"
message_over_viewer message_wm.png wm
press_key alt+F4
find_window 'Meldung' 10 || fail "the close button asked nothing"
box=$WIN
sleep 0.5
info=$(timeout 5 xwininfo -id "$box")
check_top "the close question" "$box" "$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")" \
  "$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")" "$(awk '/Width:/ { print $2 }' <<<"$info")" \
  "$(awk '/Height:/ { print $2 }' <<<"$info")" close_question_wm.png
stacked "$box" below
(($(timeout 5 xdotool getwindowfocus) == box)) || fail "the close question has not the keyboard"
press_key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Meldung$' >/dev/null 2>&1 || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "no to the close question ended the run"
focus_window "$window"
stacked "$window" above
end_sheet_over_viewer end_sheet_wm.png
press_key Return
wait "$pid"
rc=$?
pid=
[[ $rc -eq 1 ]] || fail "Return on the end sheet ended the run with $rc, not 1 (saved)"

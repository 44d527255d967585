# The live link to the 3D viewer, on the fin-plate example, with EXEC = the
# build's program folder, so the viewer is the build's _QT_2/Lumagram (the
# screen is wide enough for both windows side by side). The run's state
# dump tells the record's viewer flag and the plate thickness.
#   1. the bar's 3D button: the flag goes on and the viewer's window appears
#      with the title the program handed over, beside the program's sheet,
#      not over it; the window names the viewer's process (_NET_WM_PID), by
#      which the program finds it to bring it to the front; the keyboard
#      stays with the sheet, also when the pointer passes over the viewer
#      (screenshots screen.png, before.png);
#   2. the fin plate from 10 to 30 mm, typed into its field without giving
#      the sheet the focus again: the viewer shows the new scene with its
#      camera kept, so the picture changes only around the plate (after.png,
#      the difference diff.png); the keyboard is still the sheet's, and the
#      plate typed again to 20 mm reaches its field;
#   3. the user moves the viewer: its own settings file keeps the place;
#      the 3D button again: the flag goes off and the viewer process ends;
#   4. on again: the viewer opens where the user left it, the keyboard
#      still the sheet's; then the viewer's window is closed: the process
#      ends and the next timer tick clears the flag.
# Every viewer of the run shows the notched secondary beam cut back
# (before.png).
need_tools xdotool import compare convert pgrep xprop
[[ -x "$binary_dir/_QT_2/Lumagram" ]] || { echo "Lumagram is not built: skipped"; exit 77; }
open_work_folder
unset KSV_PROGRAMPATH
settings="$work/POS1_01.json.jsjb"

# The viewer process of this run: the one started on this work folder's
# settings file.
viewer_pid() { pgrep -f -- "_QT_2/Lumagram $settings\$" | head -n 1; }

wait_viewer_gone() {
  for _ in $(seq 100); do
    [[ -z "$(viewer_pid)" ]] && return 0
    sleep 0.1
  done
  fail "the viewer process $(viewer_pid) did not end"
}

# The viewer's visible window into VWIN.
find_viewer() {
  VWIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Q8-DI3 - Gelenkiger Tr.*Position 1' | head -n 1)
  [[ -n "$VWIN" ]] || fail "the viewer's window did not appear"
}

# The window's place on the root window into GX, GY, GW, GH.
geometry() {  # window
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$1")" || fail "no geometry of window $1"
  GX=$X GY=$Y GW=$WIDTH GH=$HEIGHT
}

# The viewer lies beside the sheet: the two share no pixel.
check_beside() {
  local sx sy sw sh
  geometry "$window"
  sx=$GX sy=$GY sw=$GW sh=$GH
  geometry "$VWIN"
  echo "sheet ${sw}x${sh}+${sx}+${sy}, viewer ${GW}x${GH}+${GX}+${GY}"
  if ((GX < sx + sw && sx < GX + GW && GY < sy + sh && sy < GY + GH)); then
    fail "the viewer ${GW}x${GH}+${GX}+${GY} lies over the sheet ${sw}x${sh}+${sx}+${sy}"
  fi
}

# The keyboard is the sheet's.
check_focus() {  # when
  local focused
  focused=$(timeout 5 xdotool getwindowfocus) || fail "no focused window ($1)"
  [[ "$focused" == "$window" ]] || fail "$1: the focus is on window $focused, not on the sheet $window"
}

start
wait_state viewer 0

# 1. Switched on: the viewer runs on the component's scene, beside the
# sheet, and the keyboard stays with the sheet.
bar 45
wait_state viewer 1
find_viewer
[[ -n "$(viewer_pid)" ]] || fail "no viewer process on $settings"
[[ -f "$work/POS1_01.json" ]] || fail "no scene file"
title=$(timeout 5 xdotool getwindowname "$VWIN")
echo "viewer window: $title"
[[ "$title" == "Q8-DI3 - Gelenkiger Trägeranschluss [Position 1: "* ]] || fail "the viewer's title is \"$title\""
named=$(timeout 5 xprop -id "$VWIN" _NET_WM_PID)
[[ "$named" == "_NET_WM_PID(CARDINAL) = $(viewer_pid)" ]] ||
  fail "the viewer's window does not name its process $(viewer_pid): $named"
sleep 1.5
check_beside
check_focus "the viewer started"
# The pointer passes over the viewer and back: the keyboard stays.
geometry "$VWIN"
move_pointer $((GX + GW / 2)) $((GY + GH / 2))
sleep 0.5
check_focus "the pointer over the viewer"
move_pointer $((wx + 600)) $((wy + 400))
sleep 0.3
check_focus "the pointer back on the sheet"
timeout 10 import -window root "$out/screen.png" || fail "no screenshot of the screen"
timeout 10 import -window "$VWIN" "$out/before.png" || fail "no screenshot of the viewer"

# 2. A thicker fin plate, typed without focusing the sheet again: "new
# scene", the camera kept.
plate_thickness 30
sleep 2
check_focus "the viewer showed the new scene"
timeout 10 import -window "$VWIN" "$out/after.png" || fail "no second screenshot of the viewer"
changed=$(timeout 20 compare -metric AE -fuzz 2% "$out/before.png" "$out/after.png" "$out/diff.png" 2>&1 >/dev/null)
echo "changed pixels: $changed"
[[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 200 ]] || fail "the viewer's picture did not change ($changed)"
# Where it changed: the box of the changed pixels is a small part of the
# window, around the plate, not the whole view (the camera stayed).
box=$(timeout 20 convert "$out/before.png" "$out/after.png" -compose difference -composite -colorspace gray \
  -threshold 3% -format '%@' info:)
echo "changed region: $box"
read -r bw bh <<<"$(echo "$box" | sed 's/^\([0-9]*\)x\([0-9]*\)+.*/\1 \2/')"
read -r ww wh <<<"$(convert "$out/before.png" -format '%w %h' info:)"
[[ $((bw * bh * 4)) -lt $((ww * wh)) ]] || fail "the change covers $box of ${ww}x${wh}: the view moved"
# After the new scene the typing still reaches the field.
plate_thickness 20
sleep 1
check_focus "the viewer showed the second new scene"

# 3. The user moves the viewer; its own settings file keeps the place.
own=$(grep -a '^Settings_Path=' "$settings" | sed 's/^Settings_Path="\(.*\)"$/\1/')
[[ -n "$own" && "$own" == "$work/user/"* ]] || fail "the settings file names no own settings of the viewer ($own)"
geometry "$VWIN"
vw=$GW vh=$GH
timeout 5 xdotool windowmove --sync "$VWIN" 1330 300 || fail "the viewer's window cannot be moved"
for _ in $(seq 50); do
  grep -q "^Place=\"1330 300 $vw $vh\"" "$own" 2>/dev/null && break
  sleep 0.1
done
grep -q "^Place=\"1330 300 $vw $vh\"" "$own" 2>/dev/null || fail "the viewer kept no place: $(cat "$own" 2>&1)"
# Switched off: the viewer ends.
bar 45
wait_state viewer 0
wait_viewer_gone

# 4. On again: where the user left it. Then the user closes its window.
bar 45
wait_state viewer 1
find_viewer
sleep 1
geometry "$VWIN"
[[ "$GX $GY $GW $GH" == "1330 300 $vw $vh" ]] || fail "the viewer opened at ${GW}x${GH}+${GX}+${GY}, not where it was left"
check_focus "the viewer started again"
timeout 10 import -window root "$out/screen_again.png" || true
# Without a window manager there is no close button: the window is taken
# from the viewer as the window system does when a window is killed.
timeout 5 xdotool windowkill "$VWIN" || fail "the viewer's window cannot be closed"
wait_viewer_gone
wait_state viewer 0
timeout 10 import -window "$window" "$out/program_after_close.png" || true

# The run ends without saving (the end sheet has runs of its own).
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

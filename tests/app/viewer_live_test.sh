#!/usr/bin/env bash
# The live link to the 3D viewer. Copies the fin-plate example into a
# temporary work folder and starts the interactive run on the display
# (Xvfb), with EXEC = the build's program folder, so the viewer is the
# build's _QT_2/Lumagram. The run's state dump (GK_STATE_DUMP) tells the
# record's viewer flag and the plate thickness.
#   1. the bar's 3D button: the flag goes on and the viewer's window appears
#      with the title the program handed over (screenshot before.png);
#   2. the fin plate from 10 to 30 mm: the viewer shows the new scene with
#      its camera kept, so the picture changes only around the plate
#      (after.png, the difference diff.png);
#   3. the 3D button again: the flag goes off and the viewer process ends;
#   4. on again, then the viewer's window is closed: the process ends and
#      the next timer tick clears the flag.
# Usage: viewer_live_test.sh PROGRAM SOURCE_DIR BINARY_DIR OUTDIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/program_screen.sh"
need_tools xdotool import compare convert pgrep
skip_without_display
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
  # Without a window manager it opens over the program's window: beside it,
  # the program's sheet takes the clicks again.
  timeout 5 xdotool windowmove --sync "$VWIN" 1300 0 || fail "the viewer's window cannot be moved"
}

refocus() { focus_window "$window"; }

start
wait_state viewer 0

# 1. Switched on: the viewer runs on the component's scene.
bar 45
wait_state viewer 1
find_viewer
[[ -n "$(viewer_pid)" ]] || fail "no viewer process on $settings"
[[ -f "$work/POS1_01.json" ]] || fail "no scene file"
title=$(timeout 5 xdotool getwindowname "$VWIN")
echo "viewer window: $title"
[[ "$title" == "Q8-DI3 - Gelenkiger Trägeranschluss [Position 1: "* ]] || fail "the viewer's title is \"$title\""
sleep 1.5
timeout 10 import -window "$VWIN" "$out/before.png" || fail "no screenshot of the viewer"

# 2. A thicker fin plate: "new scene", the camera kept.
refocus
plate_thickness 30
sleep 2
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

# 3. Switched off: the viewer ends.
refocus
bar 45
wait_state viewer 0
wait_viewer_gone

# 4. On again; the user closes the viewer's window.
bar 45
wait_state viewer 1
find_viewer
sleep 1
# Without a window manager there is no close button: the window is taken
# from the viewer as the window system does when a window is killed.
timeout 5 xdotool windowkill "$VWIN" || fail "the viewer's window cannot be closed"
wait_viewer_gone
wait_state viewer 0
refocus
timeout 10 import -window "$window" "$out/program_after_close.png" || true

# The run ends without saving (the end sheet is the interactive test's).
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
echo "viewer live: ok"

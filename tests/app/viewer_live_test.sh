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
program=${1:?usage}
source_dir=${2:?usage}
binary_dir=${3:?usage}
out=${4:?usage}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log

for tool in xdotool import compare convert pgrep; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
skip_without_display
[[ -x "$binary_dir/_QT_2/Lumagram" ]] || { echo "Lumagram is not built: skipped"; exit 77; }

work=$(mktemp -d)
cp "$source_dir"/examples/fin_plate/POS1_01.* "$work/"
mkdir -p "$work/temp" "$work/user"
export EXEC="$binary_dir/bin" DATA="$binary_dir/data" TEMP="$work/temp" DRAM="$work/user"
export GK_STATE_DUMP="$work/state"
unset KSV_SCREEN KSV_PROGRAMPATH
settings="$work/POS1_01.json.jsjb"

pid=
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  cat "$out/run.log" 2>/dev/null
  cat "$work/state" 2>/dev/null
  exit 1
}

state() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$work/state" 2>/dev/null; }

wait_state() {  # key value
  for _ in $(seq 200); do
    [[ "$(state "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "the state $1 did not become $2 (it is \"$(state "$1")\")"
}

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

click() { click_at "$1" "$2"; sleep 0.3; }
tab() { click $((39 + 71 * ($1 - 1))) 30; }
bar() {  # the mouse comes over the button, then clicks
  move_pointer $((wx + 1280 - 428 + $1 + 16)) $((wy + 22))
  sleep 0.2
  click $((1280 - 428 + $1 + 20)) 24
}
refocus() { focus_window "$window"; }

timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
pid=$!
find_window 'Position 1: +Fahnenblechanschluss' 20 || fail "the program's window did not appear"
window=$WIN
focus_window "$window"
wx=$X
wy=$Y
wait_state page 1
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
tab 3
wait_state page 4
read -r fx fy <<<"$(state field_t_fin_right)"
[[ "$fx" -ge 0 ]] || fail "the right side's page has no plate thickness field"
click $((fx + 8)) $((fy - 5))
type_text 30 80
press_key Return
wait_state t_fin_right 30.00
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

#!/usr/bin/env bash
# The window on a real display: starts the sheet driver, finds its window
# with xdotool, clicks the yes/no switch, types 42 into the number field,
# presses Enter, takes a screenshot of the screen (kept in OUTDIR/shot.png)
# and runs the pixel test on it, then presses OK; the driver must report
# both changes. The message the driver then shows is photographed too
# (OUTDIR/shot_message.png) and ended with a key. Every xdotool call and the driver run under timeout.
# Without a display (DISPLAY unset) the test is skipped (exit code 77); the
# headless run of the driver is a test of its own.
# Usage: display_test.sh DRIVER OUTDIR
set -u
driver=${1:?usage: display_test.sh DRIVER OUTDIR}
out=${2:?usage: display_test.sh DRIVER OUTDIR}
title='GK Sheet Test'
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
log="$out/driver.log"
rm -f "$out/shot.png" "$out/surface.png" "$log"

skip_without_display

timeout 120 "$driver" "$out" >"$log" 2>&1 &
pid=$!

find_window "$title" || fail "the window \"$title\" did not appear"
focus_window

click() {  # x y in the window's client area
  click_at "$1" "$2"
  sleep 0.3
}

click 160 200                       # the yes/no switch
click 320 200                       # the number field
type_text 42
press_key Return
sleep 0.5
timeout 10 import -window root "$out/shot.png" || fail "no screenshot"
"$driver" --check "$out/shot.png" "$X" "$Y" || fail "the screenshot fails the pixel test"
click 545 385                       # OK
wait_for_line '^message shown' 30
sleep 0.3
timeout 10 import -window root "$out/shot_message.png" || fail "no screenshot of the message"
press_key space
wait "$pid"
rc=$?
cat "$out/driver.log"
[[ $rc -eq 0 ]] || fail "the driver ended with $rc"
grep -q '^switch=1 value=42 code=8 ' "$out/driver.log" || fail "the driver did not see both changes"
grep -q '^message key=32$' "$out/driver.log" || fail "the message did not end by its key"
echo "ok: $out/shot.png"

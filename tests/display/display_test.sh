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
mkdir -p "$out"
rm -f "$out/shot.png" "$out/surface.png" "$out/driver.log"

if [[ -z "${DISPLAY:-}" ]] || ! timeout 5 xdotool getmouselocation >/dev/null 2>&1; then
  echo "no display: skipped"
  exit 77
fi

fail() {
  echo "FAIL: $*"
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
  cat "$out/driver.log" 2>/dev/null
  exit 1
}

timeout 120 "$driver" "$out" >"$out/driver.log" 2>&1 &
pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
[[ -n "$window" ]] || fail "the window \"$title\" did not appear"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window cannot be focused"
eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y

click() {  # x y in the window's client area
  timeout 5 xdotool mousemove --sync $((wx + $1)) $((wy + $2)) || fail "mousemove"
  timeout 5 xdotool click 1 || fail "click"
  sleep 0.3
}

click 160 200                       # the yes/no switch
click 320 200                       # the number field
timeout 5 xdotool type --delay 50 '42' || fail "type"
timeout 5 xdotool key Return || fail "key"
sleep 0.5
timeout 10 import -window root "$out/shot.png" || fail "no screenshot"
"$driver" --check "$out/shot.png" "$wx" "$wy" || fail "the screenshot fails the pixel test"
click 545 385                       # OK
for _ in $(seq 300); do grep -q '^message shown' "$out/driver.log" && break; sleep 0.1; done
sleep 0.3
timeout 10 import -window root "$out/shot_message.png" || fail "no screenshot of the message"
timeout 5 xdotool key space || fail "key"
wait "$pid"
rc=$?
cat "$out/driver.log"
[[ $rc -eq 0 ]] || fail "the driver ended with $rc"
grep -q '^switch=1 value=42 code=8 ' "$out/driver.log" || fail "the driver did not see both changes"
grep -q '^message key=32$' "$out/driver.log" || fail "the message did not end by its key"
echo "ok: $out/shot.png"

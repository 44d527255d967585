#!/usr/bin/env bash
# The dialog kit on a screen: kit_screen_driver opens a sheet whose view area
# holds a text, a check box, a number field and a choice. With a display the
# test finds the window, clicks the check box, types a number into the field
# and presses Enter, and finds both variables changed in what the driver
# prints; a screenshot (kept in the output folder) must show the check box's
# mark and the text's ink. Esc, the sheet's close key, ends the driver.
# Without a display the driver takes the headless road: its own scripted
# events do the same and end with the window manager closing the window,
# and the screen it writes passes the same pixel test.
#
# Usage: kit_screen_test.sh DRIVER OUTPUT_FOLDER

set -u
driver=${1:?usage: kit_screen_test.sh DRIVER OUTPUT_FOLDER}
out=${2:?usage: kit_screen_test.sh DRIVER OUTPUT_FOLDER}
mkdir -p "$out"
title="KitScreenTest$$"
log="$out/driver.txt"
shot="$out/kit_screen.png"
rm -f "$log" "$shot"

fail() {
  echo "FAIL: $*"
  [[ -f "$log" ]] && sed 's/^/  driver: /' "$log"
  exit 1
}

export KSV_SCREEN=640x480

# The minimum grey level (0 black .. 1 white) of a rectangle of an image.
darkest() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1))
  convert "$1" -crop "${w}x${h}+$2+$3" +repage -colorspace gray -format '%[fx:minima]' info:
}

# The count of dark pixels (grey below 0.5) in a rectangle.
dark_pixels() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1))
  convert "$1" -crop "${w}x${h}+$2+$3" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

wait_for_line() {  # pattern seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    grep -q "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

pixel_test() {  # image
  read -r _ mx1 my1 mx2 my2 < <(grep '^mark ' "$log")
  read -r _ tx1 ty1 tx2 ty2 < <(grep '^text ' "$log")
  [[ -n "${mx1:-}" && -n "${tx1:-}" ]] || fail "the driver named no item positions"
  # The mark's frame is ink: 4 full rows of 13 and 2 columns each side
  # (88 pixels); the tick adds 18 more.
  local mark
  mark=$(dark_pixels "$1" "$mx1" "$my1" "$mx2" "$my2")
  (( mark >= 60 )) || fail "the ticked check box's mark has $mark dark pixels, expected at least 60"
  # Inside the frame (3 pixels in) only the tick is ink: 21 of its pixels
  # lie there, none of the empty mark's.
  local inner
  inner=$(dark_pixels "$1" $((mx1 + 3)) $((my1 + 3)) $((mx2 - 3)) $((my2 - 3)))
  (( inner >= 8 )) || fail "no tick inside the check box ($inner dark pixels)"
  local ink
  ink=$(dark_pixels "$1" "$tx1" "$ty1" "$tx2" "$ty2")
  (( ink >= 40 )) || fail "the text shows $ink dark pixels, expected at least 40"
  # Right of the text, the background stays light.
  local blank
  blank=$(darkest "$1" $((tx2 + 200)) "$ty1" $((tx2 + 260)) "$ty2")
  [[ "$blank" > "0.5" ]] || fail "the background right of the text is dark ($blank)"
}

if [[ -z "${DISPLAY:-}" ]]; then
  # The headless road: the driver scripts its own events.
  timeout 30 "$driver" "$title" "$shot" --script >"$log" 2>&1 || fail "the driver failed"
  grep -q '^close check=1 value=1234.00' "$log" || fail "the variables did not change, or the close was lost"
  [[ -s "$shot" ]] || fail "no screen written"
  pixel_test "$shot"
  echo "headless road: both variables changed, the screen shows the items"
  exit 0
fi

timeout 60 "$driver" "$title" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

win=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" | head -1)
[[ -n "$win" ]] || fail "no visible window titled $title"
wait_for_line '^start ' 10 || fail "the driver did not start"
timeout 5 xdotool windowfocus --sync "$win" || fail "the window took no focus"

read -r _ mx1 my1 mx2 my2 < <(grep '^mark ' "$log")
read -r _ fx fy < <(grep '^field ' "$log")
# The window's client area is the screen of the window library.
eval "$(timeout 5 xdotool getwindowgeometry --shell "$win")"
timeout 5 xdotool mousemove $((X + mx1 + 6)) $((Y + my1 + 6)) || fail "mousemove"
sleep 0.2
timeout 5 xdotool click 1 || fail "click on the check box"
wait_for_line '^changed check=1 value=12.50' 10 || fail "the click did not tick the check box"

timeout 5 xdotool mousemove $((X + fx)) $((Y + fy)) || fail "mousemove"
sleep 0.2
timeout 5 xdotool click 1 || fail "click on the number field"
sleep 0.5
timeout 5 xdotool type --delay 50 "1234" || fail "type"
timeout 5 xdotool key Return || fail "key Return"
wait_for_line '^changed check=1 value=1234.00' 10 || fail "the number did not reach the variable"

sleep 0.5
timeout 10 import -window root "$shot" || fail "no screenshot"
# The screenshot is of the root window: the items lie at the window's origin.
convert "$shot" -crop "640x480+$X+$Y" +repage "$shot"
pixel_test "$shot"

timeout 5 xdotool key Escape || fail "key Escape"
wait_for_line '^close check=1 value=1234.00' 10 || fail "Esc did not close the sheet"
wait $pid
trap - EXIT
echo "screen road: both variables changed, the screenshot shows the items"

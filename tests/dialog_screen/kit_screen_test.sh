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
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
title="KitScreenTest$$"
log="$out/driver.txt"
shot="$out/kit_screen.png"
rm -f "$log" "$shot"

export KSV_SCREEN=640x480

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

find_window "$title" || fail "no visible window titled $title"
wait_for_line '^start ' 10 || fail "the driver did not start"
# The window's client area is the screen of the window library.
focus_window

read -r _ mx1 my1 mx2 my2 < <(grep '^mark ' "$log")
read -r _ fx fy < <(grep '^field ' "$log")
click_at $((mx1 + 6)) $((my1 + 6)) "the check box"
wait_for_line '^changed check=1 value=12.50' 10 || fail "the click did not tick the check box"

click_at "$fx" "$fy" "the number field"
sleep 0.5
type_text "1234"
press_key Return
wait_for_line '^changed check=1 value=1234.00' 10 || fail "the number did not reach the variable"

sleep 0.5
screenshot "$shot" 640 480
pixel_test "$shot"

press_key Escape
wait_for_line '^close check=1 value=1234.00' 10 || fail "Esc did not close the sheet"
wait $pid
trap - EXIT
echo "screen road: both variables changed, the screenshot shows the items"

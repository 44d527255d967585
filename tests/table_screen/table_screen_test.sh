#!/usr/bin/env bash
# The table editor on a screen: table_screen_driver opens a sheet with a
# table of two rows. With a display the test finds the window, clicks the
# append button twice and the first row's delete button once, and finds the
# row count 3, 4 and 3 in what the driver prints; a screenshot (kept in the
# output folder) must show three row backgrounds and the append button's
# red arrow under the third row. Then it clicks the first row's number
# field, types 5 and cursor down, which moves the edit to the same field of
# the second row, types 6 and Enter, and finds the values 5, 6, 0 in what
# the driver prints. Esc ends the driver. Without a display the
# driver scripts the same clicks itself and the screen it writes passes the
# same pixel test.
#
# Usage: table_screen_test.sh DRIVER OUTPUT_FOLDER

set -u
driver=${1:?usage: table_screen_test.sh DRIVER OUTPUT_FOLDER}
out=${2:?usage: table_screen_test.sh DRIVER OUTPUT_FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
title="TableScreenTest$$"
log="$out/driver.txt"
shot="$out/table_screen.png"
rm -f "$log" "$shot"

export KSV_SCREEN=640x480

# Three rows of (232, 232, 232) at the right end of the rows, white below
# them except the append button's strip, and the append button's red arrow
# head under the third row.
pixel_test() {  # image
  read -r _ ax ay < <(grep '^append ' "$log" | tail -1)
  [[ -n "${ax:-}" ]] || fail "the driver named no append button"
  local row_right=$((ax - 21 - 4 + 340))   # a point in the rows' background, right of the buttons
  local first_row=$((ay - 11 - 3 * 22 + 10))
  local k
  for k in 0 1 2; do
    [[ "$(pixel "$1" "$row_right" $((first_row + 22 * k)))" == "232,232,232" ]] \
      || fail "row $((k + 1)) has no background at ($row_right, $((first_row + 22 * k)))"
  done
  # The arrow head of the append icon: red (255, 0, 0) near its right end.
  local red=0 x
  for x in $(seq $((ax + 8)) $((ax + 14))); do
    [[ "$(pixel "$1" "$x" "$ay")" == "255,0,0" ]] && red=$((red + 1))
  done
  (( red >= 3 )) || fail "no red arrow on the append button at ($ax, $ay)"
  # Below the append strip the area is white.
  [[ "$(pixel "$1" "$row_right" $((ay + 22)))" == "255,255,255" ]] || fail "a fourth row is drawn"
}

if [[ -z "${DISPLAY:-}" ]]; then
  timeout 30 "$driver" "$title" "$shot" --script >"$log" 2>&1 || fail "the driver failed"
  grep -q '^changed rows=3' "$log" && grep -q '^changed rows=4' "$log" || fail "the append button added no rows"
  grep -q '^close rows=3' "$log" || fail "the delete button removed no row, or the close was lost"
  [[ -s "$shot" ]] || fail "no screen written"
  pixel_test "$shot"
  echo "headless road: two rows appended, one deleted, the screen shows three rows"
  exit 0
fi

timeout 60 "$driver" "$title" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

find_window "$title" || fail "no visible window titled $title"
wait_for_line '^start ' 10 || fail "the driver did not start"
focus_window

read -r _ ax ay < <(grep '^append ' "$log" | tail -1)
click_at "$ax" "$ay" "the append button"
wait_for_line '^changed rows=3' 10 || fail "the first click on the append button added no row"
sleep 0.3
read -r _ ax ay < <(grep '^append ' "$log" | tail -1)
click_at "$ax" "$ay" "the append button"
wait_for_line '^changed rows=4' 10 || fail "the second click on the append button added no row"
sleep 0.3
read -r _ dx dy < <(grep '^delete ' "$log")
click_at "$dx" "$dy" "the delete button"
wait_for_line '^changed rows=3' 10 || fail "the delete button removed no row"
grep -c '^changed ' "$log" | grep -q '^3$' || fail "expected three changes"

sleep 0.5
screenshot "$shot" 640 480
pixel_test "$shot"

# The arrow keys move the edit between the rows.
read -r _ fx fy < <(grep '^field ' "$log")
click_at "$fx" "$fy" "the first row's number field"
sleep 0.5
type_text 5
press_key Down
sleep 0.5
type_text 6
press_key Return
wait_for_line '^values 5 6 0$' 10 || fail "cursor down did not move the edit to the second row"
sleep 0.3
screenshot "$out/table_screen_edited.png" 640 480

press_key Escape
wait_for_line '^close rows=3' 10 || fail "Esc did not close the sheet"
wait $pid
trap - EXIT
echo "screen road: two rows appended and one deleted by clicks, the screenshot shows three rows, cursor down edits the next row"

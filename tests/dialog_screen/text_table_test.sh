#!/usr/bin/env bash
# A text box and a table editor on one sheet: text_table_driver opens the
# sheet. With a display the test finds the window, clicks into the text box,
# types a text, selects it with Ctrl+A and copies it with Ctrl+C, reads the
# desktop's clipboard back with xclip, then presses the table's append button
# and finds a second row in what the driver prints. A screenshot (kept in the
# output folder) must show the typed text's ink in the box. Esc, the sheet's
# close key, ends the driver.
# Without a display the driver takes the headless road: its own scripted
# events do the same and end with the window manager closing the window.
#
# Usage: text_table_test.sh DRIVER OUTPUT_FOLDER

set -u
driver=${1:?usage: text_table_test.sh DRIVER OUTPUT_FOLDER}
out=${2:?usage: text_table_test.sh DRIVER OUTPUT_FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
title="TextTableTest$$"
log="$out/driver.txt"
shot="$out/text_table.png"
rm -f "$log" "$shot"
typed="Hallo Welt"

export KSV_SCREEN=640x480

# The box's first line: "Hallo Welt" is 10 characters of 7 pixels from
# x1 + 7, its base line at y1 + 16.
pixel_test() {  # image
  read -r _ bx1 by1 bx2 by2 < <(grep '^box ' "$log")
  [[ -n "${bx1:-}" ]] || fail "the driver named no box"
  local ink
  ink=$(dark_pixels "$1" $((bx1 + 7)) $((by1 + 5)) $((bx1 + 7 + 70)) $((by1 + 19)))
  (( ink >= 40 )) || fail "the box's first line shows $ink dark pixels, expected at least 40"
  local blank
  blank=$(dark_pixels "$1" $((bx1 + 120)) $((by1 + 30)) $((bx2 - 10)) $((by2 - 10)))
  (( blank <= 5 )) || fail "the empty part of the box shows $blank dark pixels"
}

if [[ -z "${DISPLAY:-}" ]]; then
  # The headless road: the driver scripts its own events.
  timeout 30 "$driver" "$title" "$shot" --script >"$log" 2>&1 || fail "the driver failed"
  grep -q "^clipboard \[$typed\]" "$log" || fail "Ctrl+A, Ctrl+C did not put the text on the clipboard"
  grep -q "^close rows=2 text=\[$typed|\]" "$log" || fail "the append button added no row, or the text was lost"
  [[ -s "$shot" ]] || fail "no screen written"
  pixel_test "$shot"
  echo "headless road: the text was typed and copied, the append button added a row"
  exit 0
fi

command -v xclip >/dev/null || fail "xclip is not installed"
timeout 60 "$driver" "$title" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

find_window "$title" || fail "no visible window titled $title"
wait_for_line '^start ' 10 || fail "the driver did not start"
focus_window
sleep 0.3

read -r _ bx1 by1 _ _ < <(grep '^box ' "$log")
read -r _ ax ay row_height < <(grep '^append ' "$log")

click_at $((bx1 + 20)) $((by1 + 20)) "the text box"
sleep 0.3
type_text "$typed"
press_key ctrl+a
press_key ctrl+c
sleep 0.3
clip=""
for _ in 1 2 3 4 5; do
  clip=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ "$clip" == "$typed" ]] && break
  sleep 0.3
done
[[ "$clip" == "$typed" ]] || fail "the clipboard holds [$clip], expected [$typed]"

sleep 0.3
screenshot "$shot" 640 480
pixel_test "$shot"

# The append button lies below the one row there is.
click_at "$ax" $((ay + row_height)) "the append button"
wait_for_line "^changed rows=2 text=\[$typed|\]" 10 || fail "the append button added no row"

sleep 0.3
screenshot "$out/text_table_appended.png" 640 480

press_key Escape
wait_for_line "^close rows=2 text=\[$typed|\]" 10 || fail "Esc did not close the sheet"
wait $pid
trap - EXIT
echo "screen road: the text was typed and copied to the clipboard, the append button added a row"

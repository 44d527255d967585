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
mkdir -p "$out"
title="TextTableTest$$"
log="$out/driver.txt"
shot="$out/text_table.png"
rm -f "$log" "$shot"
typed="Hallo Welt"

fail() {
  echo "FAIL: $*"
  [[ -f "$log" ]] && sed 's/^/  driver: /' "$log"
  exit 1
}

export KSV_SCREEN=640x480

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

win=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" | head -1)
[[ -n "$win" ]] || fail "no visible window titled $title"
wait_for_line '^start ' 10 || fail "the driver did not start"
timeout 5 xdotool windowfocus --sync "$win" || fail "the window took no focus"
sleep 0.3

read -r _ bx1 by1 _ _ < <(grep '^box ' "$log")
read -r _ ax ay row_height < <(grep '^append ' "$log")
eval "$(timeout 5 xdotool getwindowgeometry --shell "$win")"

timeout 5 xdotool mousemove $((X + bx1 + 20)) $((Y + by1 + 20)) || fail "mousemove"
sleep 0.2
timeout 5 xdotool click 1 || fail "click into the text box"
sleep 0.3
timeout 5 xdotool type --delay 50 "$typed" || fail "type"
timeout 5 xdotool key ctrl+a || fail "key ctrl+a"
timeout 5 xdotool key ctrl+c || fail "key ctrl+c"
sleep 0.3
clip=""
for _ in 1 2 3 4 5; do
  clip=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ "$clip" == "$typed" ]] && break
  sleep 0.3
done
[[ "$clip" == "$typed" ]] || fail "the clipboard holds [$clip], expected [$typed]"

sleep 0.3
timeout 10 import -window root "$shot" || fail "no screenshot"
# The screenshot is of the root window: the items lie at the window's origin.
convert "$shot" -crop "640x480+$X+$Y" +repage "$shot"
pixel_test "$shot"

# The append button lies below the one row there is.
timeout 5 xdotool mousemove $((X + ax)) $((Y + ay + row_height)) || fail "mousemove"
sleep 0.2
timeout 5 xdotool click 1 || fail "click on the append button"
wait_for_line "^changed rows=2 text=\[$typed|\]" 10 || fail "the append button added no row"

sleep 0.3
timeout 10 import -window root "$out/text_table_appended.png" || fail "no second screenshot"
convert "$out/text_table_appended.png" -crop "640x480+$X+$Y" +repage "$out/text_table_appended.png"

timeout 5 xdotool key Escape || fail "key Escape"
wait_for_line "^close rows=2 text=\[$typed|\]" 10 || fail "Esc did not close the sheet"
wait $pid
trap - EXIT
echo "screen road: the text was typed and copied to the clipboard, the append button added a row"

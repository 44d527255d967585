#!/usr/bin/env bash
# The user-comment sheet on a display: comment_sheet_driver opens the sheet
# with the comment "Alt". The test clicks into its text box, replaces the
# text (Ctrl+A, then typing two lines) and presses OK; the driver must print
# the typed comment. The driver then opens the sheet again with that
# comment: the screenshot (kept in the output folder) must show the text's
# ink in the box, and OK without a change must give the same comment back.
# Without a display the test is skipped (exit code 77).
#
# Usage: comment_sheet_test.sh DRIVER OUTPUT_FOLDER

set -u
driver=${1:?usage: comment_sheet_test.sh DRIVER OUTPUT_FOLDER}
out=${2:?usage: comment_sheet_test.sh DRIVER OUTPUT_FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
title="CommentSheetTest$$"
log="$out/driver.txt"
shot="$out/comment_sheet.png"
rm -f "$log" "$shot" "$out/comment_sheet_typed.png"

skip_without_display

export KSV_SCREEN=800x600
timeout 60 "$driver" "$title" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

find_window "$title" || fail "no visible window titled $title"
wait_for_line '^start' 10 || fail "the driver did not start"
focus_window
sleep 0.3

read -r _ bx by < <(grep '^box ' "$log" | head -1)
read -r _ okx oky < <(grep '^ok ' "$log" | head -1)
click_at $((bx + 40)) $((by + 20)) "the text box"
sleep 0.5
press_key ctrl+a
type_text "Guten Tag"
press_key Return
type_text "Zeile zwei"
sleep 0.3
screenshot "$out/comment_sheet_typed.png" 800 600
click_at "$okx" "$oky" "the OK button"
wait_for_line '^first ' 10 || fail "OK did not end the sheet"
grep -q '^first \[Guten Tag|Zeile zwei\]$' "$log" || fail "the sheet returned another comment"

# The second sheet shows the comment that came back.
find_window "$title" || fail "no window for the second sheet"
focus_window
sleep 0.5
screenshot "$shot" 800 600
ink=$(dark_pixels "$shot" $((bx + 2)) $((by + 2)) $((bx + 90)) $((by + 36)))
(( ink >= 60 )) || fail "the box of the second sheet shows $ink dark pixels, expected the two lines"
click_at "$okx" "$oky" "the OK button of the second sheet"
wait_for_line '^second ' 10 || fail "OK did not end the second sheet"
grep -q '^second \[Guten Tag|Zeile zwei\]$' "$log" || fail "the comment did not come back unchanged"
wait $pid
trap - EXIT
echo "screen road: typed into the comment sheet, saved, and the text came back in the next sheet"

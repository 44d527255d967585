#!/usr/bin/env bash
# The selection sheet of the annex sets on a screen: nad_sheet_driver opens
# it on the shipped sets with "EC-Standardparameter" active. The test clicks
# the row "Deutschland", takes a screenshot (kept in the output folder: the
# row framed white, its flag black, red and gold), and confirms with OK; the
# driver must report "Deutschland" active with its γM1 of 1.10 in the safety
# factors, and the safety-factor form it then shows must hold them in its
# fields (photographed too, then closed with its OK). The sheet opens again; the test clicks another row and cancels:
# the whole active state must come back. Without a display the driver queues
# the same clicks itself (the headless road).
#
# Usage: nad_sheet_test.sh DRIVER DATA_FOLDER OUTPUT_FOLDER

set -u
driver=${1:?usage: nad_sheet_test.sh DRIVER DATA_FOLDER OUTPUT_FOLDER}
data=${2:?usage: nad_sheet_test.sh DRIVER DATA_FOLDER OUTPUT_FOLDER}
out=${3:?usage: nad_sheet_test.sh DRIVER DATA_FOLDER OUTPUT_FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
title="NadSheetTest$$"
log="$out/driver.txt"
shot="$out/nad_selection_sheet.png"
form_shot="$out/safety_factors_form.png"
rm -f "$log" "$shot" "$form_shot"
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT

export KSV_SCREEN=640x480 DATA="$data" DRAM="$user"
unset EXEC

check_results() {
  grep -q '^after-ok name=Deutschland gM0=1.00 gM1=1.10 gM2=1.25$' "$log" ||
    fail "OK did not make Deutschland active with its factors"
  grep -q '^form gM0=1.00 gM1=1.10 gM2=1.25 ' "$log" ||
    fail "the safety-factor form does not show the factors of Deutschland"
  grep -q '^after-cancel name=Deutschland gM1=1.10 restored=1$' "$log" ||
    fail "cancel did not restore the active state"
}

# Whether a pixel lies in a colour box.
pixel_in() {  # image x y rmin rmax gmin gmax bmin bmax
  local r g b
  IFS=, read -r r g b < <(pixel "$1" "$2" "$3")
  (( r >= $4 && r <= $5 && g >= $6 && g <= $7 && b >= $8 && b <= $9 ))
}

if [[ -z "${DISPLAY:-}" ]]; then
  timeout 30 "$driver" "$title" --script >"$log" 2>&1 || fail "the driver failed"
  check_results
  echo "headless road: OK made Deutschland active, cancel restored it"
  exit 0
fi

timeout 60 "$driver" "$title" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$user"' EXIT

find_window "$title" || fail "no visible window titled $title"
wait_for_line '^open 1' 10 || fail "the driver did not open the sheet"
read -r _ x1 y1 < <(grep '^sheet ' "$log")
sleep 0.5
focus_window

click() {  # x y on the program's screen
  click_at "$1" "$2"
  sleep 0.4
}

click $((x1 + 112)) $((y1 + 60 + 5 + 25 + 10))   # the row "Deutschland"
move_pointer $((X + x1 + 150)) $((Y + y1 + 20))
sleep 0.5
screenshot "$shot" 640 480
# The clicked row is framed white now; its flag is drawn from the strip.
pixel_in "$shot" $((x1 + 12 + 230)) $((y1 + 60 + 40)) 250 255 250 255 250 255 ||
  fail "the row Deutschland is not framed white"
fx=$((x1 + 12 + 5 + 12)) fy=$((y1 + 60 + 30 + 2))
pixel_in "$shot" $fx $((fy + 4)) 0 30 0 30 0 30 || fail "the flag's black band is missing"
pixel_in "$shot" $fx $((fy + 9)) 180 255 0 40 0 40 || fail "the flag's red band is missing"
pixel_in "$shot" $fx $((fy + 14)) 230 255 170 230 0 40 || fail "the flag's gold band is missing"

click $((x1 + 260)) $((y1 + 271))                 # OK
wait_for_line '^form ' 10 || fail "the safety-factor form did not open"
sleep 0.5
screenshot "$form_shot" 640 480
read -r _ _ _ _ _ okx oky < <(grep '^form ' "$log")
click "$okx" "$oky"
wait_for_line '^open 2' 10 || fail "the form did not close with OK"
sleep 0.5
click $((x1 + 112)) $((y1 + 60 + 5 + 10))         # the row "EC-Standardparameter"
click $((x1 + 26)) $((y1 + 271))                  # cancel
wait_for_line '^after-cancel' 10 || fail "the sheet did not close with cancel"
wait $pid || fail "the driver ended with $?"
check_results
echo "screen road: OK made Deutschland active, cancel restored it; screenshot $shot"

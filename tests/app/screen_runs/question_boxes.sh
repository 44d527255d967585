# The question boxes of the loads page and the end sheet, read off the
# window. A stand-in for the member-force tool in the program folder puts
# the component import on the page beside the text import. The state dump
# gives the boxes of the texts of the sheet open over the page.
#   1. the component import's question (question_component.png) and the
#      text import's (question_text.png): every text inside the box, none
#      over another, first and last letters inked; the box inside the
#      window; each answered with "Abbruch";
#   2. the standard extent of results chosen in print control, ten load
#      cases appended on the loads page: the preview's question whether all
#      eleven are to be printed (question_many.png), read the same way;
#   3. "Ende": the end sheet read the same way (end_sheet.png); "beenden
#      ohne zu speichern", OK: exit code 0.
need_tools xdotool import convert
source "$source_dir/tests/app/screen_texts.sh"
open_work_folder
mkdir -p "$work/exec"
for f in "$binary_dir"/bin/*; do ln -s "$f" "$work/exec/"; done
printf '#!/bin/sh\nexit 0\n' >"$work/exec/Kavodrem.exe"
chmod 755 "$work/exec/Kavodrem.exe"
export EXEC="$work/exec"
start
# The window's client area, to hold every box.
read -r _ _ win_w win_h <<<"$(timeout 5 xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print 0, 0, w, h }')"

# The box is read, kept as a picture and answered with "Abbruch" (the
# button left below the text).
read_box() {  # screenshot name
  wait_state sheet_open 1
  sleep 0.5
  shot "$1"
  check_readable sheet "$out/$1"
  local vx1 vy1 vx2 vy2
  read -r vx1 vy1 vx2 vy2 <<<"$(state sheet_view)"
  ((vx1 >= 10 && vy1 >= 40 && vx2 + 10 <= win_w && vy2 + 45 <= win_h)) ||
    fail "the box [$vx1,$vy1 - $vx2,$vy2] does not lie inside the window of ${win_w}x${win_h}"
  echo "$1: the texts in [$vx1,$vy1 - $vx2,$vy2]: $(texts sheet | sed 's/^[-0-9 ]*//' | tr '\n' '|')"
  click $((vx1 + 36)) $((vy2 + 27))  # "Abbruch"
  wait_state sheet_open 0
}

tab 5
wait_state page 5
sleep 0.5
shot loads_with_imports.png
read -r cx1 _ cx2 cy2 _ <<<"$(text_box page "Schnittgrößen aus       Bauteil importieren")"
read -r ix1 _ ix2 iy2 _ <<<"$(text_box page "Schnittgrößen aus Text-Datei einlesen")"
[[ -n "${cx1:-}" && -n "${ix1:-}" ]] || fail "the loads page offers no component and text import: $(texts page | head -n 20)"
# The import buttons: pictures right of their labels, at their places or
# 5 pixels after the label's end where the label is longer.
max() { (($1 > $2)) && echo "$1" || echo "$2"; }
click $(($(max $((cx1 + 245)) $((cx2 + 6))) + 25)) $((cy2 - 2 - 17 + 16))
read_box question_component.png
click $(($(max $((ix1 + 235)) $((ix2 + 6))) + 25)) $((iy2 - 2 - 23 + 18))
read_box question_text.png

# 2. More than ten load cases and the standard extent of results: the
# preview asks whether all are to be printed (question_many.png).
bar 155
wait_state sheet_open 1
read -r rx1 _ _ ry2 _ <<<"$(text_box sheet standard)"
[[ -n "${rx1:-}" ]] || fail "the print control shows no \"standard\""
click $((rx1 - 14)) $((ry2 - 6))
for _ in $(seq 50); do [[ "$(state print_level)" == 1 ]] && break; sleep 0.1; done
read -r vx1 vy1 vx2 vy2 <<<"$(state sheet_view)"
click $((vx2 - 26)) $((vy2 + 22))  # OK
wait_state sheet_open 0
for row in $(seq 2 11); do
  read -r ax ay <<<"$(state loads_append)"
  click $((ax + 17)) $((ay + 8))
  wait_state loads_rows "$row"
  type_into loads_last_V1z "$((row * 10))" 40
  sleep 0.3
done
sleep 0.5
shot loads_eleven.png
bar 200
read_box question_many.png

# 3. The end sheet.
bar 380
wait_state sheet_open 1
sleep 0.5
shot end_sheet.png
check_readable sheet "$out/end_sheet.png"
click $((640 - 130 + 10 + 50)) $((512 - 77 + 40 + 56 - 4))  # "beenden ohne zu speichern"
sleep 0.3
click $((640 + 130 - 50 + 16)) $((512 - 77 + 155 - 28 + 10))  # OK
wait "$pid"
rc=$?
pid=
[[ $rc -eq 0 ]] || fail "the run that was to end without saving ended with $rc"

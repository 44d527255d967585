#!/usr/bin/env bash
# The section input block with the profile picker on a real display.
#  1. The driver's sheet shows the main beam's block with HE280A.
#  2. A picker is opened by hand first: a click on the block's manager
#     button then gives the "already open" message and no result. The picker
#     is cancelled with Escape and writes no answer file.
#  3. A second click starts the picker through the block, HE280A preselected
#     (picker_start.png); the script types
#     "IPE 3" into its search field (picker_search.png), moves into the list,
#     where IPE300 is selected, and confirms with Enter.
#  4. The block shows IPE300 with its values from PROFIL (shot.png); the
#     driver's state line must say so.
#  5. The picker as the newer manager (its own name, DEFAULT= and FILTER=):
#     the newer title, only the I sections (picker_filter.png), the default
#     preselected; Enter writes it as the answer.
#  6. The older manager, the section to preselect in the environment
#     (GK_PROFILE_DEFAULT): preselected; "HEB400" finds HE400B.
# Every xdotool call and the driver run under timeout. Without a display the
# test is skipped (exit code 77).
# Usage: section_screen_test.sh DRIVER BINDIR DATADIR OUTDIR
set -u
driver=${1:?usage}
bindir=${2:?usage}
datadir=${3:?usage}
out=${4:?usage}
title='GK Section Test'
picker_title='KSV - Redavevodirur'
source "$(dirname "${BASH_SOURCE[0]}")/../../support/screen_test.sh"
mkdir -p "$out"
rm -rf "$out/tmp" "$out"/*.png "$out/driver.log" "$out/done"
mkdir -p "$out/tmp"

skip_without_display
[[ -x "$bindir/PROFILE" ]] || { echo "FAIL: no picker at $bindir/PROFILE"; exit 1; }

export EXEC="$bindir" DATA="$datadir" TEMP="$out/tmp"

pids=()
fail() {
  echo "FAIL: $*"
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  cat "$out/driver.log" 2>/dev/null
  exit 1
}

timeout 120 "$driver" "$out" >"$out/driver.log" 2>&1 &
driver_pid=$!
pids+=("$driver_pid")

find_window "$title" || fail "the window \"$title\" did not appear"
window=$WIN
focus_window "$window"
wx=$X
wy=$Y
for _ in $(seq 100); do grep -q '^button ' "$out/driver.log" && break; sleep 0.1; done
read -r _ bx by < <(grep '^button ' "$out/driver.log" | head -n 1)
[[ -n "${bx:-}" ]] || fail "the driver named no button"
grep -q '^section=HE280A type=4 h=270.0' "$out/driver.log" || fail "the block does not start with HE280A"

click_button() {
  move_pointer $((wx + 5)) $((wy + 5))
  move_pointer $((wx + bx)) $((wy + by))
  timeout 5 xdotool click 1 || fail "click"
}

find_picker() {
  find_window "$picker_title" && echo "$WIN"
}

# 2. A picker already open: the block refuses to start a second one.
timeout 60 "$bindir/PROFILE" TRANSFER &
pids+=("$!")
picker=$(find_picker)
[[ -n "$picker" ]] || fail "the picker started by hand did not appear"
focus_window "$window"
click_button
for _ in $(seq 100); do grep -q '^message: Der Redavevodirur ist bereits aktiv.' "$out/driver.log" && break; sleep 0.1; done
grep -q '^message: Der Redavevodirur ist bereits aktiv.' "$out/driver.log" || fail "no message about the open picker"
focus_window "$picker"
press_key Escape
for _ in $(seq 50); do timeout 2 xdotool search --onlyvisible --name "^${picker_title}\$" >/dev/null || break; sleep 0.1; done
sleep 0.3
[[ ! -e "$out/tmp/PROFIL" ]] || fail "a cancelled picker wrote an answer"
grep -q '^section=HE280A' <(tail -n 1 "$out/driver.log") || fail "the refused start changed the section"

# 3. The picker through the block.
focus_window "$window"
click_button
picker=$(find_picker)
[[ -n "$picker" ]] || fail "the block did not start the picker"
focus_window "$picker"
sleep 0.3
timeout 10 import -window root "$out/picker_start.png" || fail "no screenshot"
type_text 'IPE 3' 60
sleep 0.5
timeout 10 import -window root "$out/picker_search.png" || fail "no screenshot"
press_key Tab
sleep 0.2
press_key Return

# 4. The block shows IPE300 with its values.
for _ in $(seq 100); do grep -q '^section=IPE300' "$out/driver.log" && break; sleep 0.1; done
grep -q '^section=IPE300 type=4 h=300.0 b=150.0 tw=7.1 tf=10.7' "$out/driver.log" || fail "the block did not take IPE300"
sleep 0.5
timeout 10 import -window root "$out/shot.png" || fail "no screenshot"
touch "$out/done"
move_pointer $((wx + bx - 200)) $((wy + by + 150))
timeout 5 xdotool click 1 || fail "click"
wait "$driver_pid"
rc=$?
cat "$out/driver.log"
[[ $rc -eq 0 ]] || fail "the driver ended with $rc"

# 5. The newer manager's arguments.
rm -f "$out/tmp/PROFIL"
timeout 60 "$bindir/profilwahl" TRANSFER DEFAULT=HE~280~A FILTER=D &
newer_pid=$!
pids+=("$newer_pid")
find_window "${picker_title} 2\.0" || fail "the picker did not show the newer manager's title"
newer=$WIN
focus_window "$newer"
sleep 0.3
timeout 10 import -window root "$out/picker_filter.png" || fail "no screenshot"
press_key Return
wait "$newer_pid" || fail "the picker ended with an error"
[[ "$(cat "$out/tmp/PROFIL" 2>/dev/null)" == "HE280A" ]] || fail "the preselected default was not the answer"

# 6. The older manager gets the section to preselect in the environment:
#    Enter answers it at once (picker_preselected.png). Typed the family
#    letters together ("HEB400" for the catalogue's HE400B) the search
#    still finds it (picker_heb400.png).
picker_answer() {  # shot [text typed]
  rm -f "$out/tmp/PROFIL"
  GK_PROFILE_DEFAULT='HE~400~B' timeout 60 "$bindir/PROFILE" TRANSFER &
  local p=$!
  pids+=("$p")
  find_window "$picker_title" || fail "the older picker did not appear"
  focus_window "$WIN"
  sleep 0.3
  [[ -n "${2:-}" ]] && type_text "$2" 60
  sleep 0.5
  timeout 10 import -window root "$out/$1" || fail "no screenshot"
  press_key Return
  wait "$p" || fail "the picker ended with an error"
}
picker_answer picker_preselected.png
[[ "$(cat "$out/tmp/PROFIL" 2>/dev/null)" == "HE400B" ]] || fail "the older picker did not preselect HE400B"
picker_answer picker_heb400.png HEB400
[[ "$(cat "$out/tmp/PROFIL" 2>/dev/null)" == "HE400B" ]] || fail "\"HEB400\" did not find HE400B"
echo "ok: $out/shot.png"

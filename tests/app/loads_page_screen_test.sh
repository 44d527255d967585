#!/usr/bin/env bash
# The loads page in a real window. Copies the end-plate example (one load
# case) into a temporary work folder and starts "gelenkanschl PREFIX 0 1 1"
# on the display (Xvfb). The run's state dump (GK_STATE_DUMP) names the rows
# of the load table and the screen places of its append button and of the
# last row's V1z field.
#   1. the loads tab: one row; screenshot loads.png;
#   2. the append button: two rows;
#   3. the new row's V1z field: click, type 150, Enter; screenshot;
#   4. "Vorschau": the list written holds "Lk 2" with V1,Ed = 150.00 kN,
#      and the PDF the viewer gets shows it;
#   5. "Ende", "beenden ohne zu speichern": exit code 0, the input file as
#      it was.
# Usage: loads_page_screen_test.sh PROGRAM SOURCE_DIR BINARY_DIR OUTDIR
set -u
program=${1:?usage}
source_dir=${2:?usage}
binary_dir=${3:?usage}
out=${4:?usage}
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log

for tool in xdotool import pdftotext; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
if [[ -z "${DISPLAY:-}" ]] || ! timeout 5 xdotool getmouselocation >/dev/null 2>&1; then
  echo "no display: skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/examples/end_plate/POS1_01.* "$work/"
cp "$work/POS1_01.INP" "$work/original.INP"
mkdir -p "$work/temp" "$work/user"
cat >"$work/viewer.sh" <<'VIEWER'
#!/bin/sh
cp "$1" "$(dirname "$0")/seen.pdf.part" && mv "$(dirname "$0")/seen.pdf.part" "$(dirname "$0")/seen.pdf"
VIEWER
chmod 755 "$work/viewer.sh"

export EXEC="$binary_dir/bin" DATA="$binary_dir/data" TEMP="$work/temp" DRAM="$work/user"
export KSV_PDF_VIEWER="$work/viewer.sh" GK_STATE_DUMP="$work/state"
unset KSV_SCREEN

pid=
fail() {
  echo "FAIL: $*"
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  cat "$out/run.log" 2>/dev/null
  cat "$work/state" 2>/dev/null
  exit 1
}

state() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$work/state" 2>/dev/null; }

wait_state() {  # KEY VALUE, at most 20 seconds
  for _ in $(seq 200); do
    [[ "$(state "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "the state $1 did not become $2 (it is \"$(state "$1")\")"
}

click() {  # x y in the window's client area
  eval "$(timeout 5 xdotool getmouselocation --shell)"
  if [[ "$X" != $((wx + $1)) || "$Y" != $((wy + $2)) ]]; then
    timeout 5 xdotool mousemove --sync $((wx + $1)) $((wy + $2)) || fail "mousemove to $1 $2"
  fi
  timeout 5 xdotool click 1 || fail "click"
  sleep 0.3
}

shot() { timeout 10 import -window "$window" "$out/$1" || fail "no screenshot $1"; }

bar() {  # a button of the bar by its x in the bar
  timeout 5 xdotool mousemove --sync $((wx + 1280 - 428 + $1 + 16)) $((wy + 22)) || fail "mousemove"
  sleep 0.2
  click $((1280 - 428 + $1 + 20)) 24
}

timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Position 1: +Stirnplattenanschluss$' | head -n 1)
[[ -n "$window" ]] || fail "the window did not appear"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window cannot be focused"
eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y
wait_state page 1

# 1. The loads tab (the fifth).
click $((39 + 71 * 4)) 30
wait_state page 5
wait_state loads_rows 1
sleep 0.5
shot loads.png

# 2. The append button below the last row.
read -r ax ay <<<"$(state loads_append)"
[[ "$ax" -ge 0 ]] || fail "the loads page shows no table"
click $((ax + 17)) $((ay + 8))
wait_state loads_rows 2
sleep 0.5

# 3. V1z = 150 kN into the new row.
read -r fx fy <<<"$(state loads_last_V1z)"
[[ "$fx" -ge 0 ]] || fail "the new row has no V1z field"
click $((fx + 8)) $((fy - 5))
timeout 5 xdotool type --delay 80 '150' || fail "type"
timeout 5 xdotool key Return || fail "key"
sleep 0.8
shot loads_appended.png

# 4. "Vorschau": the list holds the new load case.
rm -f "$work/seen.pdf"
bar 200
for _ in $(seq 300); do [[ -f "$work/seen.pdf" ]] && break; sleep 0.1; done
[[ -f "$work/seen.pdf" ]] || fail "the viewer got no PDF"
LC_ALL=C grep -a -q ' Lk 2: .*= 150.00 kN' "$work/POS1_01.VUZ" ||
  { LC_ALL=C grep -a -n ' Lk [0-9]' "$work/POS1_01.VUZ" | head; fail "the list does not hold Lk 2 with 150 kN"; }
pdftotext "$work/seen.pdf" "$work/seen.txt" || fail "the PDF cannot be read"
grep -q '150.00 kN' "$work/seen.txt" || fail "the PDF does not show 150.00 kN"
sleep 0.5
shot loads_preview.png
wait_state loads_rows 2

# 5. "Ende", "beenden ohne zu speichern".
bar 380
sleep 0.5
click $((640 - 130 + 10 + 50)) $((512 - 77 + 40 + 56 - 4))
sleep 0.3
click $((640 + 130 - 50 + 16)) $((512 - 77 + 155 - 28 + 10))
wait "$pid"
rc=$?
pid=
[[ $rc -eq 0 ]] || fail "the run that did not save ended with $rc"
cmp -s "$work/POS1_01.INP" "$work/original.INP" || fail "the input file changed without saving"
echo "ok: screenshots in $out"

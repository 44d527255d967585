# Shell helpers of the tests that drive the interactive program in a real
# window (sourced, not run, with the test's arguments PROGRAM SOURCE_DIR
# BINARY_DIR OUTDIR). Sourcing it reads the arguments, brings in the screen
# helpers and empties OUTDIR of earlier screenshots and logs; then
#   need_tools TOOL...        skips the test (77) when one is not installed;
#   open_work_folder          copies the fin-plate example into a new
#                             temporary work folder ($work) and points the
#                             program's folders and its state dump there;
#   start                     starts "PROGRAM $work/POS1 0 1 1" (pid), finds
#                             and focuses its window (window, wx, wy) and
#                             waits for its first page;
#   state KEY, wait_state KEY VALUE  read the run's state dump, which the
#                             tests read instead of timing;
#   click, tab, bar           click into the window, a register tab, a button
#                             of the bar;
#   plate_thickness MM        types the right fin plate's thickness into its
#                             field on the right side's page;
#   left_beam_present         the left side's page (tab 4), its beam ticked
#                             present where it is not;
#   type_into KEY TEXT [MS]   clicks into the field whose screen place the
#                             state line KEY names, types the text and Enter;
#   data_check_refused WHAT PATTERN NAME  the data check refused the right
#                             side: marked failed, not provable, and the
#                             preview's list (message window NAME) matches
#                             the pattern and proves nothing;
#   shot NAME                 a screenshot of the sheet into OUTDIR;
#   acknowledge NAME          keeps the picture of the message window that is
#                             up and closes it with Return;
#   preview [NAME]            "Vorschau": waits for the PDF the viewer gets
#                             ($work/seen.pdf, from the recorder that
#                             open_work_folder installs), first acknowledging
#                             the message window NAME when one is named;
#   end_run save|quit CODE    "Ende", "speichern und beenden" or "beenden
#                             ohne zu speichern", OK; the run must end with
#                             the exit code;
#   start_window_manager      starts openbox on the display (skips the test
#                             without it) and waits until it manages it.
# At exit the run still going (pid) and the window manager are stopped and
# the work folder removed.

program=${1:?usage}
source_dir=${2:?usage}
binary_dir=${3:?usage}
out=${4:?usage}
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen_test.sh"
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log

pid=
work=
wm_pid=
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
  [[ -n "$work" ]] && rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  cat "$out/run.log" 2>/dev/null
  cat "$work/state" 2>/dev/null
  exit 1
}

need_tools() {  # tool...
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
}

# The example's folder name (fin_plate unless named) and its sheet's title.
open_work_folder() {  # [example]
  work=$(mktemp -d)
  cp "$source_dir"/examples/"${1:-fin_plate}"/POS1_01.* "$work/"
  mkdir -p "$work/temp" "$work/user"
  export EXEC="$binary_dir/bin" DATA="$binary_dir/data" TEMP="$work/temp" DRAM="$work/user"
  export GK_STATE_DUMP="$work/state"
  unset KSV_SCREEN
  cat >"$work/viewer.sh" <<'VIEWER'
#!/bin/sh
cp "$1" "$(dirname "$0")/seen.pdf.part" && mv "$(dirname "$0")/seen.pdf.part" "$(dirname "$0")/seen.pdf"
VIEWER
  chmod 755 "$work/viewer.sh"
  export KSV_PDF_VIEWER="$work/viewer.sh"
}

# A window manager on the test's display: openbox with its defaults (a
# frame and title bar for every window, Alt+F4 closes the focused one).
start_window_manager() {
  need_tools openbox xprop
  mkdir -p "$out/xdg"
  XDG_CONFIG_HOME="$out/xdg" openbox --sm-disable >>"$out/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "the window manager did not start"
}

state() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$work/state" 2>/dev/null; }

# Waits until the state line KEY reads VALUE (at most 20 seconds).
wait_state() {  # key value
  for _ in $(seq 200); do
    [[ "$(state "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "the state $1 did not become $2 (it is \"$(state "$1")\")"
}

start() {  # [title]: starts the run; finds and focuses its window
  rm -f "$work/state"
  timeout 240 "$program" "$work/POS1" 0 1 1 >>"$out/run.log" 2>&1 &
  pid=$!
  find_window "Position 1: +${1:-Fahnenblechanschluss}" 20 || fail "the program's window did not appear"
  window=$WIN
  focus_window "$window"
  wx=$X
  wy=$Y
  wait_state page 1
}

click() {  # x y in the window's client area
  click_at "$1" "$2"
  sleep 0.3
}

tab() {  # clicks the register tab at position 1 to 6
  click $((39 + 71 * ($1 - 1))) 30
}

# The bar's buttons: the bar starts 428 pixels left of the screen's right
# edge (the window shows the 1280 pixels of the screen).
bar() {  # the mouse comes over the button, then clicks
  move_pointer $((wx + 1280 - 428 + $1 + 16)) $((wy + 22))
  sleep 0.2
  click $((1280 - 428 + $1 + 20)) 24
}

# The right side's page (tab 3): the fin plate's thickness field takes the
# whole millimetres typed, confirmed with Enter.
plate_thickness() {  # mm
  tab 3
  wait_state page 4
  read -r fx fy <<<"$(state field_t_fin_right)"
  [[ "$fx" -ge 0 ]] || fail "the right side's page has no plate thickness field"
  click $((fx + 8)) $((fy - 5))
  type_text "$1" 80
  press_key Return
  wait_state t_fin_right "$1.00"
}

left_beam_present() {
  local lx ly
  tab 4
  wait_state page 3
  read -r lx ly <<<"$(state check_left_present)"
  [[ "$lx" -ge 0 ]] || fail "the left side's page has no check box for its beam"
  if [[ "$(state left_present)" == 0 ]]; then
    click $((lx - 12)) $((ly - 4))
    wait_state left_present 1
  fi
}

type_into() {  # state key, text [, delay ms between keys]
  local x y
  read -r x y <<<"$(state "$1")"
  [[ "$x" -ge 0 ]] || fail "the page shows no field $1"
  click $((x + 8)) $((y - 5))
  type_text "$2" "${3:-80}"
  press_key Return
}

shot() { window_shot "$out/$1" "$window"; }

acknowledge() {  # screenshot name
  find_window 'Meldung' 10 || fail "no message window for $1"
  local box=$WIN
  focus_window "$box"
  window_shot "$out/$1" "$box"
  press_key Return
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Meldung$' >/dev/null 2>&1 || break; sleep 0.1; done
  focus_window "$window"
}

preview() {  # [message window's screenshot name]
  rm -f "$work/seen.pdf"
  bar 200
  [[ -n "${1:-}" ]] && acknowledge "$1"
  for _ in $(seq 300); do [[ -f "$work/seen.pdf" ]] && break; sleep 0.1; done
  [[ -f "$work/seen.pdf" ]] || fail "the viewer got no PDF"
}

# The end sheet: a box of 260 by 155 at the screen's centre (640, 512),
# "speichern und beenden" chosen at first.
end_run() {  # save|quit exit-code [screenshot name]
  bar 380
  sleep 0.5
  if [[ "$1" == quit ]]; then
    click $((640 - 130 + 10 + 50)) $((512 - 77 + 40 + 56 - 4))  # "beenden ohne zu speichern"
    sleep 0.3
  fi
  [[ -n "${3:-}" ]] && shot "$3"
  click $((640 + 130 - 50 + 16)) $((512 - 77 + 155 - 28 + 10))  # OK
  wait "$pid"
  local rc=$?
  pid=
  [[ $rc -eq $2 ]] || fail "the run that was to $1 ended with $rc"
}

data_check_refused() {  # what, the list line's pattern, the preview's message window
  local flags
  read -r flags _ <<<"$(state result_1)"
  (( flags & 4 )) || fail "the right side is not marked failed: $(state result_1)"
  [[ "$(state not_provable)" == "1" ]] || fail "$1 counts as provable"
  preview "$3"
  LC_ALL=C grep -a -q "$2" "$work/POS1_01.VUZ" || fail "the preview's list does not name $1"
  LC_ALL=C grep -a -q 'Fehler in den Eingabedaten' "$work/POS1_01.VUZ" || fail "the list takes $1"
  if LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/POS1_01.VUZ"; then fail "the list proves $1"; fi
}

# The fin-plate example under a window manager (openbox): what depends on
# one.
#   1. Esc with the pointer on the sheet: the run goes on (no end without
#      asking);
#   2. the window's close button (Alt+F4): the program's own question
#      "Aktuelle Bearbeitung abbrechen?" with German buttons, "Nein" and
#      "Ja", whatever the locale (LC_ALL=C here; close_question.png), "Nein"
#      the default; Return and Esc both answer it with no and the run goes
#      on;
#   3. with the 3D viewer built: the bar's 3D button; the viewer's title is
#      UTF-8 in _NET_WM_NAME and Latin-1 in WM_NAME, so the window manager
#      shows "Gelenkiger Trägeranschluss" (viewer_title.png, the title bar);
#      with no room beside the sheet the viewer lies over it below its tab
#      row and button bar, its frame on the screen (viewer_place.png); the
#      the sheet raised, the viewer stays above it (transient for it, not
#      above every window) and the keyboard with the sheet
#      (viewer_above.png); the viewer's window closed (Alt+F4): the
#      viewer flag goes off;
#   4. "Ende", Return takes the default "speichern und beenden": exit code 1.
need_tools xdotool import xprop xwininfo
source "$(dirname "${BASH_SOURCE[0]}")/../managed_screen.sh"
prepare_managed_run
export LC_ALL=C

start
still_running() { kill -0 "$pid" 2>/dev/null || { pid=; fail "the run ended: $1"; }; }

# 1. Esc on the main sheet.
move_pointer $((wx + 600)) $((wy + 400))
press_key Escape
sleep 1
still_running "Esc ended the run without asking"
[[ "$(state sheet_open)" == 0 ]] || fail "Esc opened a sheet without the user setting"

# 2. The close button asks, in German.
focus_window "$window"
press_key alt+F4
find_window 'Meldung' 10 || fail "the close button asked nothing"
box=$WIN
focus_window "$box"
sleep 0.5
window_shot "$out/close_question.png" root
timeout 10 convert "$out/close_question.png" -crop "$((WIDTH + 10))x$((HEIGHT + 30))+$((X - 5))+$((Y - 25))" +repage \
  "$out/close_question.png" || fail "cropping the question"
question_gone() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Meldung$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the close question stayed after $1"
}
press_key Return
question_gone Return
sleep 0.5
still_running "Return on the close question ended the run (its default loses the work)"
focus_window "$window"
press_key alt+F4
find_window 'Meldung' 10 || fail "the close button asked nothing the second time"
focus_window "$WIN"
sleep 0.5
press_key Escape
question_gone Esc
sleep 0.5
still_running "Esc on the close question ended the run"
focus_window "$window"

# 3. The viewer's title, as the window manager reads it.
if [[ -x "$binary_dir/_QT_2/Lumagram" ]]; then
  open_viewer
  net_name=$(LC_ALL=C.UTF-8 timeout 5 xprop -id "$VWIN" _NET_WM_NAME)
  [[ "$net_name" == *'UTF8_STRING'*'Gelenkiger Trägeranschluss'* ]] || fail "the viewer's _NET_WM_NAME: $net_name"
  wm_name=$(LC_ALL=C timeout 5 xprop -id "$VWIN" WM_NAME)
  [[ "$wm_name" != *'Ã'* ]] || fail "the viewer's WM_NAME holds UTF-8 bytes: $wm_name"
  read -r X Y WIDTH HEIGHT < <(window_geometry "$VWIN")
  # No room beside the sheet on this screen: the viewer lies over it, below
  # its tab row and button bar (the bar ends 42 pixels into the sheet), its
  # frame on the screen.
  read -r fl fr ft fb < <(frame_extents "$VWIN")
  read -r sw sh < <(timeout 5 xdotool getdisplaygeometry)
  echo "viewer ${WIDTH}x${HEIGHT}+${X}+${Y}, frame ${fl:-?} ${fr:-?} ${ft:-?} ${fb:-?}, sheet at $wx,$wy"
  ((Y - ${ft:-0} > wy + 42)) || fail "the viewer's frame at y $((Y - ${ft:-0})) covers the sheet's bar (to $((wy + 42)))"
  ((X - ${fl:-0} >= 0 && X + WIDTH + ${fr:-0} <= sw && Y + HEIGHT + ${fb:-0} <= sh)) ||
    fail "the viewer's frame leaves the screen of ${sw}x${sh}"
  timeout 10 import -window root "$out/viewer_place.png" || fail "no screenshot"
  timeout 10 import -window root "$out/viewer_title.png" || fail "no screenshot"
  timeout 10 convert "$out/viewer_title.png" -crop "$((WIDTH < 700 ? WIDTH : 700))x40+${X}+$((Y - 30 < 0 ? 0 : Y - 30))" \
    +repage "$out/viewer_title.png" || fail "cropping the title"
  # The sheet raised (as a click on it raises it): the viewer stays above
  # it, and the keyboard stays with the sheet.
  [[ "$(timeout 5 xprop -id "$VWIN" WM_TRANSIENT_FOR)" == *"$(printf '0x%x' "$window")"* ]] ||
    fail "the viewer is not kept above the sheet: $(timeout 5 xprop -id "$VWIN" WM_TRANSIENT_FOR)"
  timeout 5 xdotool windowraise "$window"
  focus_window "$window"
  sleep 0.5
  stacking=$(timeout 5 xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  sheet_at=-1 viewer_at=-1 k=0
  for id in $stacking; do
    (( id == window )) && sheet_at=$k
    (( id == VWIN )) && viewer_at=$k
    k=$((k + 1))
  done
  echo "stacking: $stacking (sheet $sheet_at, viewer $viewer_at)"
  ((viewer_at > sheet_at && sheet_at >= 0)) || fail "the raised sheet covers the viewer (stacking $stacking)"
  (( $(xdotool getwindowfocus) == window )) || fail "the keyboard left the sheet"
  timeout 10 import -window root "$out/viewer_above.png" || fail "no screenshot"
  # Its window closed by the window manager: the flag goes off.
  timeout 5 xdotool windowfocus --sync "$VWIN" || fail "the viewer took no focus"
  press_key alt+F4
  wait_state viewer 0
  focus_window "$window"
else
  echo "Lumagram is not built: the viewer's title is not looked at"
fi

# 4. "Ende" and Return: saved.
save_on_end_sheet

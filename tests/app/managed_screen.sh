# Shell helpers of the scenarios that run the fin-plate example under a
# window manager (openbox) and look at the windows' frames and the 3D
# viewer (sourced by the scenario, after program_screen.sh):
#   prepare_managed_run   starts the window manager and opens the work
#                         folder (KSV_PROGRAMPATH unset), for the scenario's
#                         "start" (the scenario needs xdotool, xprop and
#                         xwininfo: need_tools);
#   open_viewer           the bar's 3D button: waits until the run's state says
#                         the viewer is open and its window (VWIN) shows;
#   frame_extents WIN     prints the frame round the window: left right top
#                         bottom (nothing where the window has none);
#   window_geometry WIN   prints the client area's x y (on the screen), width
#                         and height;
#   save_on_end_sheet     "Ende", Return takes the default "speichern und
#                         beenden": the run must end saved (exit code 1).

prepare_managed_run() {
  start_window_manager
  open_work_folder
  unset KSV_PROGRAMPATH
}

open_viewer() {
  bar 45
  wait_state viewer 1
  VWIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Q8-DI3 - Gelenkiger Tr.*Position 1' | head -n 1)
  [[ -n "$VWIN" ]] || fail "the viewer's window did not appear"
  sleep 2
}

frame_extents() {  # window
  timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp'
}

window_geometry() {  # window
  timeout 5 xwininfo -id "$1" |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 }
         /Height:/ { h = $2 } END { print x, y, w, h }'
}

save_on_end_sheet() {
  bar 380
  wait_state sheet_open 1
  sleep 0.3
  press_key Return
  wait "$pid"
  local rc=$?
  pid=
  [[ $rc -eq 1 ]] || fail "Return on the end sheet ended the run with $rc, not 1 (saved)"
}

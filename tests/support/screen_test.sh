# Shell helpers of the on-screen tests (sourced, not run): finding the
# driver's visible window, focusing it, clicking at coordinates of its client
# area, typing, screenshots and pixel reads. Every xdotool and imagemagick
# call runs under timeout, so a lost window ends the test instead of hanging
# it.
#
# The sourcing script may set:
#   log  the driver's output file (shown by fail, read by wait_for_line)
#   pid  the driver's process (killed by fail)
# find_window sets WIN; focus_window sets X and Y (the client area's origin
# on the root window), WIDTH and HEIGHT. A script may define its own fail
# after sourcing this file; the helpers call whichever is defined last.

fail() {  # message
  echo "FAIL: $*"
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
  [[ -n "${log:-}" && -f "$log" ]] && sed 's/^/  driver: /' "$log"
  exit 1
}

# Ends the test as skipped (exit code 77) when there is no display to use.
skip_without_display() {
  if [[ -z "${DISPLAY:-}" ]] || ! timeout 5 xdotool getmouselocation >/dev/null 2>&1; then
    echo "no display: skipped"
    exit 77
  fi
}

# Waits until a line of the driver's output matches the pattern.
wait_for_line() {  # pattern seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    grep -q "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# The visible window of that exact title (GTK also makes a hidden leader
# window of the same name) into WIN; false when none came in time.
find_window() {  # title [seconds, 15]
  WIN=$(timeout "${2:-15}" xdotool search --sync --onlyvisible --name "^${1}\$" | head -n 1)
  [[ -n "$WIN" ]]
}

# Focuses the window (WIN unless named) and reads its geometry into X, Y,
# WIDTH and HEIGHT.
focus_window() {  # [window]
  local w=${1:-$WIN}
  timeout 5 xdotool windowfocus --sync "$w" || fail "the window took no focus"
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$w")"
  # Under a window manager xdotool counts the frame's offset twice; the
  # window system's own answer is the client area's place on the root.
  if command -v xwininfo >/dev/null; then
    local info
    info=$(timeout 5 xwininfo -id "$w" 2>/dev/null)
    X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  fi
}

# Moves the pointer to the root point (x, y). --sync waits for a move, so
# it is used only when the pointer is not there already (a sheet may have
# put it there).
move_pointer() {  # x y
  local loc px py
  loc=$(timeout 5 xdotool getmouselocation) || fail "no pointer location"
  px=${loc#x:}
  px=${px%% *}
  py=${loc#* y:}
  py=${py%% *}
  if [[ "$px" != "$1" || "$py" != "$2" ]]; then
    timeout 5 xdotool mousemove --sync "$1" "$2" || fail "mousemove to $1 $2"
  fi
}

# Moves the pointer to (x, y) of the client area and clicks the left button.
click_at() {  # x y [what]
  move_pointer $((X + $1)) $((Y + $2))
  sleep 0.2
  timeout 5 xdotool click 1 || fail "click on ${3:-$1 $2}"
}

# Types a text, one key every 50 ms (or the given delay).
type_text() {  # text [delay ms]
  timeout 10 xdotool type --delay "${2:-50}" -- "$1" || fail "typing $1"
}

press_key() {  # key name (xdotool's)
  timeout 5 xdotool key "$1" || fail "key $1"
}

# A screenshot of the client area (width × height from its origin).
screenshot() {  # file width height
  timeout 10 import -window root "$1" || fail "no screenshot $1"
  timeout 10 convert "$1" -crop "${2}x${3}+$X+$Y" +repage "$1" || fail "cropping $1"
}

# A screenshot of one window (WIN unless named), as the window manager shows it.
window_shot() {  # file [window]
  timeout 10 import -window "${2:-$WIN}" "$1" || fail "no screenshot $1"
}

# The colour of one pixel as "r,g,b" (0..255).
pixel() {  # image x y
  timeout 10 convert "$1" -format \
    "%[fx:round(255*u.p{$2,$3}.r)],%[fx:round(255*u.p{$2,$3}.g)],%[fx:round(255*u.p{$2,$3}.b)]" info:
}

# The count of dark pixels (grey below 0.5) in a rectangle.
dark_pixels() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1))
  timeout 10 convert "$1" -crop "${w}x${h}+$2+$3" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

# The minimum grey level (0 black .. 1 white) of a rectangle.
darkest() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1))
  timeout 10 convert "$1" -crop "${w}x${h}+$2+$3" +repage -colorspace gray -format '%[fx:minima]' info:
}

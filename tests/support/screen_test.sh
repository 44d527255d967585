# Shell helpers of the on-screen tests (sourced, not run): finding the
# driver's visible window, focusing it, clicking at coordinates of its client
# area, screenshots and pixel reads. Every xdotool and imagemagick call runs
# under timeout, so a lost window ends the test instead of hanging it.
#
# The sourcing script may set:
#   log  the driver's output file (shown by fail, read by wait_for_line)
#   pid  the driver's process (killed by fail)
# find_window sets WIN; focus_window sets X and Y (the client area's origin
# on the root window) and WIDTH and HEIGHT.

fail() {  # message
  echo "FAIL: $*"
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
  [[ -n "${log:-}" && -f "$log" ]] && sed 's/^/  driver: /' "$log"
  exit 1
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
# window of the same name) into WIN; empty when none came within 15 s.
find_window() {  # title
  WIN=$(timeout 15 xdotool search --sync --onlyvisible --name "^${1}\$" | head -n 1)
  [[ -n "$WIN" ]]
}

# Focuses WIN and reads its geometry into X, Y, WIDTH and HEIGHT.
focus_window() {
  timeout 5 xdotool windowfocus --sync "$WIN" || fail "the window took no focus"
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$WIN")"
}

# Moves the pointer to (x, y) of the client area and clicks the left button.
# (No --sync: it would wait for ever when the pointer is there already.)
click_at() {  # x y what
  timeout 5 xdotool mousemove $((X + $1)) $((Y + $2)) || fail "mousemove for $3"
  sleep 0.3
  timeout 5 xdotool click 1 || fail "click on $3"
}

# Types a text, one key every 50 ms.
type_text() {  # text
  timeout 5 xdotool type --delay 50 "$1" || fail "typing $1"
}

press_key() {  # key name (xdotool's)
  timeout 5 xdotool key "$1" || fail "key $1"
}

# A screenshot of the client area (width × height from its origin) into the file.
screenshot() {  # file width height
  timeout 10 import -window root "$1" || fail "no screenshot $1"
  timeout 10 convert "$1" -crop "${2}x${3}+$X+$Y" +repage "$1" || fail "cropping $1"
}

# The colour of one pixel as "r,g,b".
pixel() {  # image x y
  timeout 10 convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# The count of dark pixels (grey below 0.5) in a rectangle.
dark_pixels() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1))
  timeout 10 convert "$1" -crop "${w}x${h}+$2+$3" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

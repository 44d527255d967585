# The 3D viewer keeps the joint whole in the middle of its window, however
# narrow or wide the window is made. On the fin-plate example:
#   1. the viewer opened, moved to the screen's top left and sized to
#      600 x 700: the model's picture
#      (the pixels that differ from the background) is centred in the
#      window and fills most of it (narrow.png);
#   2. switched off and on again: the viewer opens at the narrow place the
#      user left it at, centred from its first picture (narrow_first.png);
#   3. moved to the left and sized to 1100 x 500: centred again (wide.png).
# Centred: the box of the model's pixels has its centre within 3 % of the
# window's size of the window's centre; filling: it spans at least 70 % of
# the window across or down. The run ends without saving.
need_tools xdotool import convert pgrep
[[ -x "$binary_dir/_QT_2/Lumagram" ]] || { echo "Lumagram is not built: skipped"; exit 77; }
open_work_folder
unset KSV_PROGRAMPATH
settings="$work/POS1_01.json.jsjb"
viewer_pid() { pgrep -f -- "_QT_2/Lumagram $settings\$" | head -n 1; }

find_viewer() {
  VWIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Q8-DI3 - Gelenkiger Tr.*Position 1' | head -n 1)
  [[ -n "$VWIN" ]] || fail "the viewer's window did not appear"
}

# The viewer's picture into OUTDIR/NAME; the model's box in it checked.
check_centred() {  # picture what
  local box bw bh bx by ww wh
  timeout 10 import -window "$VWIN" "$out/$1" || fail "no screenshot of the viewer ($2)"
  box=$(timeout 20 convert "$out/$1" -fuzz 6% -format '%@' info:)
  read -r ww wh <<<"$(convert "$out/$1" -format '%w %h' info:)"
  read -r bw bh bx by <<<"$(echo "$box" | sed 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/')"
  echo "$2: window ${ww}x${wh}, model ${bw}x${bh}+${bx}+${by}"
  [[ -n "$by" ]] || fail "$2: no model box in the picture ($box)"
  awk -v w="$ww" -v h="$wh" -v bw="$bw" -v bh="$bh" -v bx="$bx" -v by="$by" 'BEGIN {
    dx = bx + bw / 2 - w / 2; dy = by + bh / 2 - h / 2
    if (dx < 0) dx = -dx; if (dy < 0) dy = -dy
    exit !(dx <= 0.03 * w && dy <= 0.03 * h && (bw >= 0.7 * w || bh >= 0.7 * h))
  }' || fail "$2: the model ${bw}x${bh}+${bx}+${by} is not centred in and filling the window ${ww}x${wh}"
}

# Sizes the viewer's window and waits until it has the size.
size_viewer() {  # width height
  timeout 5 xdotool windowsize --sync "$VWIN" "$1" "$2" || fail "the viewer cannot be sized to $1 x $2"
  local WIDTH HEIGHT X Y SCREEN WINDOW
  for _ in $(seq 50); do
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$VWIN")"
    [[ "$WIDTH $HEIGHT" == "$1 $2" ]] && break
    sleep 0.1
  done
  [[ "$WIDTH $HEIGHT" == "$1 $2" ]] || fail "the viewer is ${WIDTH}x$HEIGHT, not $1 x $2"
  sleep 1
}

start
bar 45
wait_state viewer 1
find_viewer
sleep 1.5
check_centred opened.png "as opened"

# 1. Narrow. It opens in the screen's bottom right corner: moved up first,
# so that the window sized to 600 x 700 is wholly on the screen.
timeout 5 xdotool windowmove --sync "$VWIN" 100 60 || fail "the viewer could not be moved"
size_viewer 600 700
check_centred narrow.png "sized to 600 x 700"

# 2. Off and on: it opens narrow, where the user left it.
own=$(grep -a '^Settings_Path=' "$settings" | sed 's/^Settings_Path="\(.*\)"$/\1/')
for _ in $(seq 50); do
  grep -q '^Place=".* 600 700"' "$own" 2>/dev/null && break
  sleep 0.1
done
grep -q '^Place=".* 600 700"' "$own" 2>/dev/null || fail "the viewer kept no narrow place: $(cat "$own" 2>&1)"
bar 45
wait_state viewer 0
for _ in $(seq 100); do [[ -z "$(viewer_pid)" ]] && break; sleep 0.1; done
[[ -z "$(viewer_pid)" ]] || fail "the viewer did not end"
bar 45
wait_state viewer 1
find_viewer
sleep 1.5
check_centred narrow_first.png "opened narrow"

# 3. Wide, moved left first so the whole window is on the screen.
timeout 5 xdotool windowmove --sync "$VWIN" 100 300 || fail "the viewer's window cannot be moved"
size_viewer 1100 500
check_centred wide.png "sized to 1100 x 500"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

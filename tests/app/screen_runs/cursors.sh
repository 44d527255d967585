# The mouse cursor as the X server shows it (read with cursor_watch through
# XFixes, told apart by the pictures the cursor library makes of the
# cursors' names here), the fin-plate example:
#   1. without a window manager, the desktop's cursor theme: the sheet sets
#      no cursor of its own where nothing is to be pressed, so over an empty
#      part of it the cursor is the desktop's (the one over the root);
#   2. over a button of the bar: the hand (cursor_bar.png, the cursor drawn
#      into the screenshot); away from it, the desktop's again;
#   3. the print settings: over the click region "Vorbemerkungen" the hand
#      (cursor_region.png);
#   4. the design: the results tab runs it, "Vorschau" runs it and writes
#      the list; each time the busy cursor comes and goes again, caught in
#      the log of every change the server made (cursor.log), and the cursor
#      left is not the busy one;
#   5. a desktop with no cursor theme (the X cursor font only): over a bar
#      button the font's hand, not its arrow (cursor_font.png);
#   6. under a window manager (openbox): over the empty sheet the arrow,
#      over a bar button the hand (cursor_wm.png).
# The pages of the main sheet show no hover cursor: their area's hover wait
# ends at once for the whole run.
need_tools xdotool import convert
watch_tool="$binary_dir/tests/cursor_watch"
[[ -x "$watch_tool" ]] || { echo "cursor_watch is not built (no XFixes or Xcursor): skipped"; exit 77; }
"$watch_tool" now >/dev/null || { echo "the display has no XFixes: skipped"; exit 77; }
open_work_folder
unset XCURSOR_PATH

# The names' pictures. The desktop's names and the X cursor font's name of
# the same shape; every frame of an animated busy cursor.
picture() { awk -v n="$1" '$1 == n { sub(/.*hash=/, ""); print }' <<<"$2"; }
shown=$("$watch_tool" show pointer hand2 default left_ptr)
hand_hashes="$(picture pointer "$shown") $(picture hand2 "$shown")"
arrow_hashes="$(picture default "$shown") $(picture left_ptr "$shown")"
busy_hashes=$("$watch_tool" theme wait watch | cut -d' ' -f2- | tr '\n' ' ')
busy_names="wait watch"
[[ -n "${hand_hashes// /}" && -n "${busy_hashes// /}" ]] ||
  { echo "no cursor theme with a hand and a busy cursor here: skipped"; exit 77; }
echo "hand: $hand_hashes; arrow: $arrow_hashes"

# One watcher for the whole test, started before the program, so the log
# holds every change from its first design on.
log_file="$out/cursor.log"
"$watch_tool" watch "$log_file" &
watch_pid=$!
trap 'kill "$watch_pid" 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do [[ -s "$log_file" ]] && break; sleep 0.1; done

# The kind of a cursor line: hand, busy, arrow, desktop (the root's when it
# was read) or "other:NAME:HASH".
desktop_hash=
kind_of() {  # line
  local name hash
  name=${1#* name=}
  name=${name%% *}
  hash=${1##*hash=}
  if [[ " $hand_hashes " == *" $hash "* ]]; then echo hand
  elif [[ " $busy_names " == *" $name "* || " $busy_hashes " == *" $hash "* ]]; then echo busy
  elif [[ " $arrow_hashes " == *" $hash "* ]]; then echo arrow
  elif [[ -n "$desktop_hash" && "$hash" == "$desktop_hash" ]]; then echo desktop
  else echo "other:$name:$hash"; fi
}
cursor_now() { kind_of "$("$watch_tool" now)"; }

# Waits until the cursor shown is of the kind (at most 5 seconds).
wait_cursor() {  # kind what
  local kind
  for _ in $(seq 50); do
    kind=$(cursor_now)
    [[ "$kind" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "$2: the cursor is $kind, not $1"
}

# The changes logged between two marks (line counts of the log), one kind a
# change (repeats joined). A change over before the watcher could read it is
# told by its cursor's serial, from another showing of the same cursor in
# the log; one never read anywhere (a frame of the animated busy cursor
# passed while the machine was busy) tells nothing and is left out.
changes_between() {  # first mark, second mark (the log's end when none)
  local line serial known
  sed -n "$(($1 + 1)),${2:-\$}p" "$log_file" | while read -r line; do
    if [[ "$line" == *hash=- ]]; then
      serial=${line%% *}
      known=$(grep -m 1 "^$serial .*hash=[0-9a-f]" "$log_file")
      [[ -n "$known" ]] || continue
      line=$known
    fi
    kind_of "$line"
  done | uniq | tr '\n' ' '
}

# After an action marked by the log's line count: the busy cursor came, and
# went again (waits at most 10 seconds for it). Its list of changes is in
# seen.
busy_came_and_went() {  # mark what [end mark]
  for _ in $(seq 100); do
    seen=$(changes_between "$1" "${3:-}")
    [[ "$seen" =~ busy\ [a-z] ]] && break
    sleep 0.1
  done
  echo "$2: $seen"
  [[ "$seen" != *other:* ]] || fail "$2: a cursor of no known kind was shown: $seen"
  [[ "$seen" =~ busy\ [a-z] ]] || fail "$2: no busy cursor came and went: $seen"
}

# A screenshot of the pointer's surroundings with the cursor drawn in.
cursor_shot() {  # file
  local cx cy
  timeout 10 import -window root "$out/$1" || fail "no screenshot $1"
  read -r cx cy <<<"$("$watch_tool" image "$out/cursor.pam")" || fail "no cursor picture for $1"
  timeout 10 convert "$out/$1" "$out/cursor.pam" -geometry "+$cx+$cy" -composite \
    -crop "360x200+$((cx > 180 ? cx - 180 : 0))+$((cy > 100 ? cy - 100 : 0))" +repage "$out/$1" ||
    fail "composing $1"
  rm -f "$out/cursor.pam"
}

read -r sw sh < <(timeout 5 xdotool getdisplaygeometry)
empty_sheet() { move_pointer $((wx + 1100)) $((wy + 900)); }
bar_button() { move_pointer $((wx + 1280 - 428 + $1 + 16)) $((wy + 22)); }

# 1. The desktop's cursor; the sheet's empty part shows it. The pointer is
# on the sheet from its start, so its first design is logged.
move_pointer $((sw - 10)) $((sh - 10))
desktop_hash=$("$watch_tool" now)
desktop_hash=${desktop_hash##*hash=}
move_pointer 1100 900
start
empty_sheet
wait_cursor desktop "over the empty sheet"

# 2. A button of the bar ("Vorschau"), then away from it.
bar_button 200
wait_cursor hand "over the bar's button"
cursor_shot cursor_bar.png
empty_sheet
wait_cursor desktop "away from the bar's button"

# 3. A click region of the print settings.
bar 155
wait_state sheet_open 1
# The hover starts with the mouse's next move over the region, as a hand
# moving the mouse makes many.
move_pointer $((wx + 514)) $((wy + 299))
move_pointer $((wx + 516)) $((wy + 300))
wait_cursor hand "over \"Vorbemerkungen\""
cursor_shot cursor_region.png
# OK, reached with two moves: the hover wait over the sheet ends at the move
# after the one that left the region.
move_pointer $((wx + 786)) $((wy + 790))
click 788 792
wait_state sheet_open 0

# 4. The design: the results tab, then "Vorschau". The results tab's design
# is over in a moment, often before its cursor could be read: it is looked
# at last, when the log holds the longer showing of "Vorschau" too.
empty_sheet
results_mark=$(wc -l <"$log_file")
tab 6
wait_state page 6
sleep 0.5
preview_mark=$(wc -l <"$log_file")
preview
busy_came_and_went "$preview_mark" "Vorschau"
busy_came_and_went "$results_mark" "the results tab" "$preview_mark"
[[ "$(cursor_now)" != busy ]] || fail "the busy cursor stayed"
end_run quit 0

# 5. No cursor theme: the X cursor font's hand.
mkdir -p "$work/no_cursor_theme"
export XCURSOR_PATH="$work/no_cursor_theme"
shown=$("$watch_tool" show hand2 left_ptr)
font_hand=$(picture hand2 "$shown")
font_arrow=$(picture left_ptr "$shown")
[[ -n "$font_hand" && "$font_hand" != "$font_arrow" ]] || fail "the X cursor font gives no hand: $shown"
start
unset XCURSOR_PATH
bar_button 200
for _ in $(seq 50); do
  now=$("$watch_tool" now)
  [[ "${now##*hash=}" == "$font_hand" ]] && break
  sleep 0.1
done
[[ "${now##*hash=}" == "$font_hand" ]] ||
  fail "without a cursor theme the bar's button shows $now, not the font's hand ($font_hand; its arrow $font_arrow)"
cursor_shot cursor_font.png
end_run quit 0

# 6. Under a window manager.
start_window_manager
start
empty_sheet
wait_cursor arrow "over the empty sheet under a window manager"
bar_button 200
wait_cursor hand "over the bar's button under a window manager"
cursor_shot cursor_wm.png
end_run quit 0

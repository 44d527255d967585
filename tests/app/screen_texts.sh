# Shell helpers of the on-screen scenarios that read texts off the window
# (sourced after program_screen.sh). The run's state dump gives the boxes of
# the texts and number fields of the page (tag "page") and of a sheet open
# over it (tag "sheet") in the window's pixels; a screenshot of the window
# (shot) shows what was drawn there.
#   texts TAG                  the texts' lines: x1 y1 x2 y2 cell TEXT;
#   text_box TAG TEXT          "x1 y1 x2 y2 cell" of the first text that is
#                              TEXT (blanks inside it as drawn);
#   field_after TAG TEXT       "x1 y1 x2 y2" of the first number field right
#                              of that text on its line;
#   check_readable TAG IMAGE   every text and field of a sheet inside its
#                              view (a page's are scrolled), no text
#                              over another text or a field, two texts of a
#                              line at least half a character apart, and in
#                              the screenshot the first and the last letter
#                              of every shown text inked, not painted over;
#   click_box_of TEXT          clicks the check box or radio button before
#                              the page's text TEXT;
#   cell_inked IMAGE X1 Y1 X2 Y2   true when the rectangle holds two colours;
#   glyph_at IMAGE X Y PATTERN...  true when the rows of the pattern ("x"
#                              inked, "." not) stand in the screenshot with
#                              their top left corner within a pixel or two of
#                              (X, Y).

texts() { awk -v k="${1}_text" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$work/state" 2>/dev/null; }

# The text of a line of texts TAG: what follows the five numbers, its blanks
# as written.
text_box() {  # tag text
  awk -v k="${1}_text" -v t="$2" '$1 == k {
      line = $0; for (i = 0; i < 6; ++i) sub(/^[^ ]* /, "", line)
      if (line == t) { print $2, $3, $4, $5, $6; exit }
    }' "$work/state" 2>/dev/null
}

field_after() {  # tag text
  local x1 y1 x2 y2 cell
  read -r x1 y1 x2 y2 cell <<<"$(text_box "$1" "$2")"
  [[ -n "${x1:-}" ]] || return 0
  awk -v k="${1}_field" -v x="$x2" -v y1="$y1" -v y2="$y2" '$1 == k && $2 > x - 20 && $3 <= y2 && $5 >= y1 {
      if (best == "" || $2 < bx) { best = $2 " " $3 " " $4 " " $5; bx = $2 }
    } END { if (best != "") print best }' "$work/state"
}

click_box_of() {  # text
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 _ <<<"$(text_box page "$1")"
  [[ -n "${x1:-}" ]] || fail "the page shows no \"$1\""
  click $((x1 - 12)) $((y2 - 4))
  sleep 0.5
}

cell_inked() {  # image x1 y1 x2 y2
  local w=$(($4 - $2 + 1)) h=$(($5 - $3 + 1)) colours
  colours=$(timeout 10 convert "$1" -crop "${w}x${h}+$2+$3" +repage -format '%k' info:) || fail "no pixels of $1"
  [[ "$colours" -ge 2 ]]
}

check_readable() {  # tag image
  local faults
  faults=$(awk -v t="$1_text" -v f="$1_field" -v v="$1_view" -v sheet=$([[ $1 == sheet ]] && echo 1 || echo 0) '
    $1 == v { vx1 = $2; vy1 = $3; vx2 = $4; vy2 = $5 }
    $1 == t || $1 == f {
      n++; kind[n] = $1 == t ? "text" : "field"
      x1[n] = $2; y1[n] = $3; x2[n] = $4; y2[n] = $5; cell[n] = $6
      line = $0; for (i = 0; i < ($1 == t ? 6 : 5); ++i) sub(/^[^ ]* /, "", line)
      name[n] = $1 == t ? "\"" line "\"" : "the field"
    }
    END {
      for (i = 1; i <= n; ++i) {
        box = " [" x1[i] "," y1[i] " - " x2[i] "," y2[i] "]"
        if (sheet && (x1[i] < vx1 || x2[i] > vx2 || y1[i] < vy1 || y2[i] > vy2))
          print name[i] box " leaves the view [" vx1 "," vy1 " - " vx2 "," vy2 "]"
        for (j = i + 1; j <= n; ++j) {
          if (kind[i] == "field" && kind[j] == "field") continue
          other = name[j] " [" x1[j] "," y1[j] " - " x2[j] "," y2[j] "]"
          if (x1[i] <= x2[j] && x1[j] <= x2[i] && y1[i] <= y2[j] && y1[j] <= y2[i])
            print name[i] box " meets " other
          else if (kind[i] == "text" && kind[j] == "text" && y2[i] == y2[j]) {
            gap = x1[j] > x2[i] ? x1[j] - x2[i] - 1 : x1[i] - x2[j] - 1
            if (gap < cell[i] / 2) print name[i] box " and " other " stand " gap " px apart"
          }
        }
      }
    }' "$work/state")
  [[ -z "$faults" ]] || fail "texts of the $1 that cannot be read:
$faults"
  # The first and the last letter of each text the view shows: inked (one
  # convert for all letters, each cell's count of colours a line).
  local vx1 vy1 vx2 vy2 x1 y1 x2 y2 cell text
  local -a crops=() names=()
  read -r vx1 vy1 vx2 vy2 <<<"$(state "$1_view")"
  while read -r x1 y1 x2 y2 cell text; do
    ((x1 >= vx1 && x2 <= vx2 && y1 >= vy1 && y2 <= vy2)) || continue
    crops+=("(" mpr:shot -crop "$((cell - 1))x$((y2 - y1 + 1))+$x1+$y1" +repage ")")
    crops+=("(" mpr:shot -crop "$((cell - 1))x$((y2 - y1 + 1))+$((x2 - cell + 2))+$y1" +repage ")")
    names+=("the first letter of \"$text\" at $x1,$y1" "the last letter of \"$text\" at $x2,$y1")
  done < <(texts "$1")
  [[ ${#names[@]} -gt 0 ]] || fail "the $1 shows no text"
  local counts
  counts=$(timeout 30 convert "$2" -write mpr:shot +delete "${crops[@]}" -format '%k\n' info:) ||
    fail "no pixels of $2"
  local k=0 count
  while read -r count; do
    [[ "$count" -ge 2 ]] || fail "$1: ${names[$k]} is not drawn (the screenshot $2 shows one colour there)"
    k=$((k + 1))
  done <<<"$counts"
  [[ $k -eq ${#names[@]} ]] || fail "$1: $k cells read of ${#names[@]}"
  echo "$1: ${#names[@]} letters of $((${#names[@]} / 2)) texts inked, no text over another"
}

glyph_at() {  # image x y row...
  local image=$1 x=$2 y=$3
  shift 3
  local rows=("$@") w=${#1} h=$#
  local grid
  # The region two pixels around the pattern's place as rows of 0 and 1.
  grid=$(timeout 10 convert "$image" -crop "$((w + 4))x$((h + 4))+$((x - 2))+$((y - 2))" +repage \
    -colorspace gray -threshold 60% -compress none pbm:- | tail -n +3 | tr -d ' \n') || fail "no pixels of $image"
  awk -v grid="$grid" -v gw=$((w + 4)) -v pattern="$(printf '%s\n' "${rows[@]}")" 'BEGIN {
      h = split(pattern, row, "\n"); if (row[h] == "") --h
      w = length(row[1])
      for (dy = 0; dy <= 4; ++dy) for (dx = 0; dx <= 4; ++dx) {
        same = 1
        for (r = 1; r <= h && same; ++r) for (c = 1; c <= w && same; ++c) {
          inked = substr(grid, (dy + r - 1) * gw + dx + c, 1) == "1"
          if (inked != (substr(row[r], c, 1) == "x")) same = 0
        }
        if (same) exit 0
      }
      exit 1
    }'
}

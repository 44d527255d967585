#!/usr/bin/env bash
# The layer rule of the libraries under src/:
#   1. a file of a layer includes headers of its own layer and of lower ones
#      only ("X/..." with X above the file's layer is an upward include);
#   2. the design core includes nothing of src/dialog or src/sheets and of
#      src/platform/window only messages.h and environment.h;
#   3. the README's folder map lists the layers in the order of layers.txt;
#   4. outside src/platform, a function that installs a function pointer
#      (a Set_ or Install_ function taking one, or a record of them) exists
#      only where it is listed in the table below, with its reason;
# Usage: layer_rule_test.sh <source folder>. Prints every violation and ends
# with exit code 1 when there is one.

set -u
root=${1:?usage: layer_rule_test.sh <source folder>}
src=$root/src

# Lowest first, as the build links them.
mapfile -t layers < <(grep -E '^[a-z0-9_]+$' "$src/layers.txt")

# The setters of function pointers that stay, each with the call it stands
# for. A call into a higher layer is passed down; a call within a layer or
# into a lower one is made directly and has no setter.
declare -A allowed=(
  [Set_Steel_Grade_Choice_Appender]="material_forms: the window library's choice-item call of the property sheets"
  [Set_Circular_Hollow_List_Filler]="section: the window library's string-list call of the property sheets"
  [Set_Item_Change_Callback]="dialog: the change callback of the last view-area item, run after the user edited it"
  [Set_Message_Line_Drawer]="base: the widget kit's line drawer of the mode-4 messages (dialog)"
  [Set_Missing_NAD_Set_Sheet]="annex: the selection sheet's warning of a missing set (annex_pages), shown when the input file names one"
  [Set_Connection_Dialog_Bridge]="joint: the dialog state of the interactive pages (sheets), into the record and back"
  [Set_DWQB_Model_Callbacks]="thinwall: the section models its caller hands the plastic line pieces; tests only so far"
  [Set_Section_Model_Sink]="section: a test's recorder of the model builder's calls; the program never sets it"
  [Set_Section_Stress_Services]="classify: a test's stand-in for the member check; the program never sets it"
  [Set_Weld_Group_Check]="report: a test's stand-in for the weld-group check; the program never sets it"
  [Set_Tool_Window_Finder]="dialog: a test's stand-in for the search of other programs' windows (none here); the program never sets it"
  [Set_Section_Check_Hook]="membercheck: a test's section check hook (a host's slot, none here); the program never sets it"
  [Set_Member_Description_Hook]="membercheck: a test's section descriptions for the member-check texts (a host's, none here); the program never sets it"
  [Set_Run_Set_Before_Rename]="base: a test's call between the renames of a commit; built into the test programs only"
)

failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

declare -A rank=()
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# 1. Upward includes. One grep reads all files: it names each file before a
# NUL (-Z), then the line and the included folder.
declare -A no_layer=()
while IFS= read -r -d '' file; do
  rel=${file#"$src/"}
  own=${rel%%/*}
  [[ -n "${rank[$own]+x}" ]] || { fail "$rel: folder $own is no layer"; no_layer[$file]=1; }
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
while IFS= read -r -d '' file && IFS=: read -r line target; do
  [[ -z "${no_layer[$file]+x}" ]] || continue
  rel=${file#"$src/"}
  own=${rel%%/*}
  [[ -n "${rank[$target]+x}" ]] || continue
  if (( rank[$target] > rank[$own] )); then
    fail "$rel:$line: includes \"$target/...\", a layer above $own"
  fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
         xargs -0 -r grep -HZnoP '^\s*#\s*include\s+"\K[a-z0-9_]+(?=/)')

# 2. The design core draws nothing on the screen: it includes nothing of the
# dialog kit or the sheets, and of the window library only its message
# windows and its environment (folders, current object).
core=(annex material gensection thinwall section component membercheck classify joint)
for layer in "${core[@]}"; do
  [[ -n "${rank[$layer]+x}" ]] || fail "the design core names $layer, which is no layer"
  [[ -d "$src/$layer" ]] || continue
  while IFS=: read -r file line target; do
    case $target in
      platform/window/messages.h | platform/window/environment.h) ;;
      dialog/* | sheets/* | platform/window/*) fail "${file#"$src/"}:$line: the design core includes \"$target\"" ;;
    esac
  done < <(grep -rHnoP '^\s*#\s*include\s+"\K[^"]+(?=")' "$src/$layer" --include='*.h' --include='*.cpp')
done

# 3. The README's folder map names the layers in this order, each of them.
readme=$root/README.md
if [[ -f "$readme" ]]; then
  mapfile -t mapped < <(grep -oP '^\| `src/\K[a-z0-9_]+(?=[`/])' "$readme" | grep -vx platform | uniq)
  expected=()
  for layer in "${layers[@]}"; do [[ $layer == platform ]] || expected+=("$layer"); done
  if [[ "${mapped[*]}" != "${expected[*]}" ]]; then
    fail "README.md: the folder map names ${mapped[*]}; src/layers.txt orders ${expected[*]}"
  fi
fi

# 4. Setters of function pointers outside src/platform.
headers=$(find "$src" -path "$src/platform" -prune -o -type f -name '*.h' -print)
# Names of function-pointer types and of records holding function pointers.
pointer_types=$(
  {
    grep -hoP '\busing\s+\K\w+(?=\s*=[^;]*\(\s*\*\s*\))' $headers
    grep -hoP '\btypedef\b[^;]*\(\s*\*\s*\K\w+(?=\s*\))' $headers
    awk 'match($0, /^(struct|class)[ \t]+[A-Za-z_0-9]+[ \t]*\{/) {
           n = $0; sub(/^(struct|class)[ \t]+/, "", n); sub(/[ \t]*\{.*/, "", n); inside = 1; has = 0; next }
         inside && /\(\s*\*/ { has = 1 }
         inside && /^\};/ { if (has) print n; inside = 0 }' $headers
  } | sort -u)
declare -A is_pointer_type=()
while IFS= read -r type; do
  [[ -n "$type" ]] && is_pointer_type[$type]=1
done <<<"$pointer_types"

declare -A found=()
while IFS= read -r hit; do
  rel=${hit#"$src/"}
  name=$(grep -oP '\b(Set|Install)_\w+(?=\s*\()' <<<"$hit" | head -1)
  params=${hit#*"$name"}
  setter=0
  if grep -qP '\(\s*\*' <<<"$params"; then
    setter=1
  else
    for word in $(grep -oP '\b[A-Z]\w*\b' <<<"$params"); do
      if [[ -n "${is_pointer_type[$word]+x}" ]]; then setter=1; break; fi
    done
  fi
  (( setter )) || continue
  found[$name]=1
  [[ -n "${allowed[$name]+x}" ]] || fail "${rel%%:*}: $name installs a function pointer and is not in the table of this test"
done < <(grep -nP '^\s*[\w:<>*& ]*\b(Set|Install)_\w+\s*\(' $headers)

for name in "${!allowed[@]}"; do
  [[ -n "${found[$name]+x}" ]] || fail "the table lists $name, which no longer installs a function pointer"
done

if (( failures > 0 )); then
  echo "$failures violation(s) of the layer rule"
  exit 1
fi
echo "layer rule holds: ${#layers[@]} layers, ${#found[@]} setters of function pointers, each in the table"

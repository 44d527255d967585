#!/usr/bin/env bash
# What the long runs' scripts share (scripts/long_run.sh), tested once on the
# helper itself: an option not taken or without its value ends the script
# with its usage line (exit 2); an --out that is a file, a link or a folder
# with files of someone else's is refused (exit 2) and left byte for byte,
# a new, empty or marked folder is taken, and only a marked one is emptied.
# Then each script of SCRIPTS_DIR that sources it: a refused --out ends it
# before anything is built.
# Usage: long_run_test.sh SCRIPTS_DIR
set -u
scripts=${1:?usage: long_run_test.sh SCRIPTS_DIR}
top=$(mktemp -d)
trap 'rm -rf -- "$top"' EXIT
fail=0

# A script of its own name (runs.sh, mark .made-by-runs-sh) that reads
# --cases and --out and then calls the named steps of the helper.
cat >"$top/runs.sh" <<SCRIPT
set -euo pipefail
source "$scripts/long_run.sh"
cases=1 out=none
long_run_options "--cases N [--out DIR]" cases out -- "\$@"
for step in \$STEPS; do "\$step"; done
echo "cases=\$cases out=\$out"
SCRIPT
run() {  # steps, arguments...: exit code, stdout and stderr into $top/rc, $top/said, $top/err
  local steps=$1
  shift
  (cd "$top" && STEPS=$steps bash runs.sh "$@" >"$top/said" 2>"$top/err")
  echo $? >"$top/rc"
}
expect() {  # what, exit code, text the standard error holds (or the output, for 0)
  local rc
  rc=$(cat "$top/rc")
  if [ "$rc" -ne "$2" ]; then
    echo "FAIL: $1: exit code $rc, not $2: $(cat "$top/err")"; fail=1
  elif [ "$2" -ne 0 ] && ! grep -qF -- "$3" "$top/err"; then
    echo "FAIL: $1: the error is \"$(cat "$top/err")\", without \"$3\""; fail=1
  elif [ "$2" -eq 0 ] && ! grep -qF -- "$3" "$top/said"; then
    echo "FAIL: $1: the output is \"$(cat "$top/said")\", without \"$3\""; fail=1
  fi
}

# The options.
run "" --cases 7 --out here
expect "both options" 0 "cases=7 out=here"
run "" --cases 7 --seed 3
expect "an option not taken" 2 "usage: runs.sh --cases N [--out DIR]"
run "" --out here --cases
expect "an option without its value" 2 "usage: runs.sh --cases N [--out DIR]"
run "" cases 7
expect "a word that is no option" 2 "usage: runs.sh --cases N [--out DIR]"

# The folders refused, and left as they are.
mkdir "$top/theirs" && echo "a user's file" >"$top/theirs/notes.txt"
echo "a file" >"$top/plain"
mkdir "$top/target" && echo "behind the link" >"$top/target/kept.txt"
ln -s "$top/target" "$top/link"
run long_run_check_out --out "$top/theirs"
expect "a folder of someone else's" 2 "--out $top/theirs is not empty and was not made by this script; it is left as it is"
run long_run_check_out --out "$top/plain"
expect "a file" 2 "--out $top/plain is no folder this script made; it is left as it is"
run long_run_check_out --out "$top/link"
expect "a link" 2 "--out $top/link is no folder this script made; it is left as it is"
[ "$(cat "$top/theirs/notes.txt")" = "a user's file" ] || { echo "FAIL: the folder's file changed"; fail=1; }
[ "$(cat "$top/plain")" = "a file" ] || { echo "FAIL: the file changed"; fail=1; }
[ "$(cat "$top/target/kept.txt")" = "behind the link" ] && [ -L "$top/link" ] || { echo "FAIL: the link"; fail=1; }

# The folders taken: a new one is made, an empty one kept, a marked one
# emptied; each marked after.
mkdir "$top/empty" "$top/marked"
: >"$top/marked/.made-by-runs-sh"
echo "an earlier run's finding" >"$top/marked/finding.txt"
for out in "$top/new" "$top/empty" "$top/marked"; do
  run "long_run_check_out long_run_fresh_out" --out "$out"
  expect "$out" 0 "out=$out"
  [ "$(ls -A "$out" 2>&1)" = ".made-by-runs-sh" ] || { echo "FAIL: $out holds $(ls -A "$out" 2>&1)"; fail=1; }
done

# Each script refuses before it builds: were the refusal late, it would
# configure the build folder that does not exist.
for script in "$scripts/mutate.sh" "$scripts/reference.sh"; do
  bash "$script" --cases 1 --out "$top/theirs" --build "$top/no-build" 2>"$top/err"
  echo $? >"$top/rc"
  expect "$script" 2 "is left as it is"
  [ -e "$top/no-build" ] && { echo "FAIL: $script: something was built"; fail=1; }
done
[ "$(cat "$top/theirs/notes.txt")" = "a user's file" ] || { echo "FAIL: the folder's file changed"; fail=1; }
exit $fail

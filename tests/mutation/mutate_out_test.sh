#!/usr/bin/env bash
# scripts/mutate.sh removes no folder it did not make: an --out that is a
# file, a link or a folder with files of someone else's is refused (exit 2)
# and left byte for byte, before anything is built.
set -u
script=$1
top=$(mktemp -d)
trap 'rm -rf -- "$top"' EXIT
fail=0
mkdir "$top/theirs" && echo "a user's file" >"$top/theirs/notes.txt"
echo "a file" >"$top/plain"
mkdir "$top/target" && echo "behind the link" >"$top/target/kept.txt"
ln -s "$top/target" "$top/link"
for out in "$top/theirs" "$top/plain" "$top/link"; do
    # A build folder that does not exist: were the refusal late, the script
    # would try to configure one there.
    if bash "$script" --cases 1 --out "$out" --build "$top/no-build" 2>"$top/err"; then
        echo "FAIL: $out was taken"; fail=1
    elif [ $? -ne 2 ] || ! grep -q "is left as it is" "$top/err"; then
        echo "FAIL: $out: $(cat "$top/err")"; fail=1
    fi
    [ -e "$top/no-build" ] && { echo "FAIL: $out: something was built"; fail=1; }
done
[ "$(cat "$top/theirs/notes.txt")" = "a user's file" ] || { echo "FAIL: the folder's file changed"; fail=1; }
[ "$(cat "$top/plain")" = "a file" ] || { echo "FAIL: the file changed"; fail=1; }
[ "$(cat "$top/target/kept.txt")" = "behind the link" ] && [ -L "$top/link" ] || { echo "FAIL: the link"; fail=1; }
exit $fail

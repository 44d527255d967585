# What the long runs' scripts (mutate.sh, reference.sh) share; sourced, not
# run, from the work tree's top folder:
#   long_run_options USAGE NAME... -- ARG...
#                        each "--NAME VALUE" of the arguments sets the
#                        variable NAME; anything else (another option, an
#                        option without its value) prints "usage: $0 USAGE"
#                        and exits 2;
#   long_run_check_out   refuses (exit 2, before anything is built or
#                        removed) an --out that this script did not make and
#                        that is not a new or empty folder;
#   long_run_build TOOL  builds TOOL and the batch program in $build
#                        (configured first where it is not) with $jobs jobs;
#   long_run_fresh_out   empties $out where this script made it, else makes
#                        it, and leaves the script's mark in it.
# The mark of the script that made a folder: .made-by-mutate-sh for mutate.sh.
long_run_mark=.made-by-$(basename "$0" .sh)-sh

long_run_options() {
    local usage=$1 name known
    shift
    local names=()
    while [ "$1" != -- ]; do
        names+=("$1")
        shift
    done
    shift
    while [ $# -gt 0 ]; do
        known=
        for name in "${names[@]}"; do [ "$1" = "--$name" ] && known=$name; done
        if [ -z "$known" ] || [ $# -lt 2 ]; then
            echo "usage: $0 $usage" >&2
            exit 2
        fi
        printf -v "$known" '%s' "$2"
        shift 2
    done
}

# $out is emptied only when this script made it (its mark lies in it): a
# folder it did not make is used only when it is empty, and anything else
# under the name (a file, a link, a folder with other files) is refused.
long_run_check_out() {
    if [ -L "$out" ] || { [ -e "$out" ] && [ ! -d "$out" ]; }; then
        echo "$0: --out $out is no folder this script made; it is left as it is" >&2
        exit 2
    fi
    if [ -d "$out" ] && [ ! -f "$out/$long_run_mark" ] && [ -n "$(ls -A -- "$out")" ]; then
        echo "$0: --out $out is not empty and was not made by this script; it is left as it is" >&2
        exit 2
    fi
}

long_run_build() {  # tool
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target "$1" gelenkanschl -j"$jobs" >/dev/null
}

long_run_fresh_out() {
    if [ -f "$out/$long_run_mark" ]; then rm -rf -- "$out"; fi
    mkdir -p -- "$out"
    : >"$out/$long_run_mark"
}

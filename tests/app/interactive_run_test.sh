#!/usr/bin/env bash
# The interactive program in a real window (Xvfb), driven as a user drives
# it: xdotool moves the pointer, clicks and types; the test reads what the
# run did from its state dump (GK_STATE_DUMP, written after every pass of
# its edit loop, so the test waits for states instead of timing), from the
# files it writes and from screenshots, which stay in OUTDIR.
#
# One run of the test is one scenario, a script of screen_runs/ sourced
# here after the helpers of program_screen.sh; its head says what it
# drives and checks. The test ends skipped (77) without a display or a tool
# the scenario needs.
# Usage: interactive_run_test.sh PROGRAM SOURCE_DIR BINARY_DIR OUTDIR SCENARIO
set -u
scenario=${5:?usage: interactive_run_test.sh PROGRAM SOURCE_DIR BINARY_DIR OUTDIR SCENARIO}
source "$(dirname "${BASH_SOURCE[0]}")/program_screen.sh"
runs="$(dirname "${BASH_SOURCE[0]}")/screen_runs"
[[ -f "$runs/$scenario.sh" ]] || fail "no scenario $scenario in $runs"
skip_without_display
source "$runs/$scenario.sh"
echo "ok: $scenario; screenshots in $out"

# The fin-plate example on a desktop whose locale writes a decimal comma
# (de_DE.UTF-8, made for the test with localedef). The window library sets
# the process locale from the environment when it starts; the run must still
# show, list and save its numbers with a decimal point, or the saved input
# file and the list would carry "12,0" where every reader expects "12.0".
#   1. the right side's plate thickness from 10 to 12: the field shows 12.00;
#   2. "Ende", "speichern und beenden": the list is refreshed with
#      t_F = 12.0 mm and a batch run of the saved input file lists the same.
need_tools xdotool localedef
open_work_folder
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >>"$out/run.log" 2>&1 ||
  { echo "no de_DE locale source to build from: skipped"; exit 77; }
export LOCPATH="$work/locale" LC_ALL=de_DE.UTF-8

start
[[ "$(state t_fin_right)" == "10.00" ]] || fail "the plate shows \"$(state t_fin_right)\" at the start, not 10.00"
plate_thickness 12

end_run save 1
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/POS1_01.VUZ" ||
  fail "the list does not show t_F = 12.0 mm with a decimal point"
mkdir -p "$work/check"
cp "$work/POS1_01.INP" "$work/POS1_01.TXT" "$work/check/"
env -u GK_STATE_DUMP -u LC_ALL -u LOCPATH "$program" "$work/check/POS1" 0 1 1 -refresh >>"$out/run.log" 2>&1
LC_ALL=C grep -a -q 'Fahnenblech: Dicke t.*= 12.0 mm' "$work/check/POS1_01.VUZ" ||
  fail "the saved input file does not hold the 12 mm plate"

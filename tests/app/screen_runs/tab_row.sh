# The main sheet's tab row (the register's tabs and the header band's
# labels, the window's top 56 pixel rows left of the title), cut from
# screenshots of the fin-plate example's sheet: on the first page and on
# the main beam's page an unselected tab looks the same, and while a
# refusal's message box is open the row is the row as it was before.
need_tools xdotool import convert compare
open_work_folder
tab_row() {  # screenshot file → the row's picture beside it
  timeout 10 convert "$1" -crop 500x56+0+0 +repage "${1%.png}_tabs.png" || fail "no tab row of $1"
}
start
sleep 0.5
shot tabs_page1.png
tab_row "$out/tabs_page1.png"
tab 2
wait_state page 2
sleep 0.5
shot tabs_page2.png
tab_row "$out/tabs_page2.png"
# "Lasten", unselected on both pages: its face and its frame.
for xy in "300 20" "288 40" "358 20"; do
  read -r px py <<<"$xy"
  [[ "$(pixel "$out/tabs_page1.png" "$px" "$py")" == "$(pixel "$out/tabs_page2.png" "$px" "$py")" ]] ||
    fail "the tab row differs at $px,$py between the first page and the second"
done
tab 3
wait_state page 4
sleep 0.5
shot tabs_before_box.png
tab_row "$out/tabs_before_box.png"
read -r fx fy <<<"$(state field_t_fin_right)"
click $((fx + 8)) $((fy - 5))
type_text "-5" 80
press_key Return
find_window 'Meldung' 10 || fail "no message window for the refused plate"
box=$WIN
sleep 0.5
timeout 10 import -window root "$out/tabs_with_box.png" || fail "no screenshot with the message box"
tab_row "$out/tabs_with_box.png"
differ=$(timeout 20 compare -metric AE "$out/tabs_before_box_tabs.png" "$out/tabs_with_box_tabs.png" null: 2>&1)
[[ "$differ" == "0" ]] || fail "the tab row changed while the message box was open ($differ pixels)"
focus_window "$box"
press_key Return
focus_window "$window"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

# The loads page's sign sketch names the job's connecting element: the
# fin-plate (its hinge at the main beam), end-plate and both cleats
# examples, each opened on the loads tab. The run's state dump names the sketch's picture and its place; the
# page is kept (loads_TYPE.png) and the sketch cut out of it
# (sign_TYPE.png). Each run ends without saving.
need_tools xdotool import convert

sign_of() {  # example title picture name
  open_work_folder "$1"
  start "$2"
  tab 5
  wait_state page 5
  local name x1 y1 x2 y2
  read -r name x1 y1 x2 y2 <<<"$(state loads_sign)"
  [[ "$name" == "$3" ]] || fail "$1: the loads page shows the sign sketch \"$name\", not $3"
  sleep 0.5
  shot "loads_$4.png"
  timeout 10 convert "$out/loads_$4.png" -crop "$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1" +repage \
    "$out/sign_$4.png" || fail "cropping the sketch of $1"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  rm -rf "$work"
  work=
}

sign_of fin_plate Fahnenblechanschluss DI3_gelenkiglasten_f1x_pic.bmp fin_plate
sign_of end_plate Stirnplattenanschluss DI3_gelenkiglasten_s1x_pic.bmp end_plate
sign_of cleats_bolted "Winkelanschluss geschraubt/geschraubt" DI3_gelenkiglasten_w1x_pic.bmp cleats
sign_of cleats_bolted_welded "Winkelanschluss geschraubt/geschweißt" DI3_gelenkiglasten_w1x_pic.bmp cleats_welded

# The live link to the 3D viewer in real windows (Xvfb): the fin-plate
# example's interactive run with the viewer switched on, a changed plate
# thickness, the viewer switched off, and its window closed by the user.
# The screen is wide enough for both windows side by side. Screenshots of
# the viewer stay in viewer_live_out/.
find_program(GK_XVFB_RUN xvfb-run)
if(GK_XVFB_RUN AND TARGET Lumagram)
  add_dependencies(test_app Lumagram)
  add_test(NAME viewer_live
           COMMAND ${GK_XVFB_RUN} -a -s "-screen 0 2240x1100x24"
                   timeout 280 bash ${CMAKE_CURRENT_LIST_DIR}/viewer_live_test.sh $<TARGET_FILE:gelenkanschl>
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/viewer_live_out)
  set_tests_properties(viewer_live PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
endif()

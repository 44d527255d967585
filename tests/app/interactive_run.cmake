# The interactive run in a real window (Xvfb): the fin-plate example in a
# work folder of its own, driven with xdotool through the results page, a
# changed plate thickness, the preview and the end sheet, with and without
# saving. Screenshots of each page stay in interactive_out/.
find_program(GK_XVFB_RUN xvfb-run)
if(GK_XVFB_RUN)
  add_test(NAME interactive_run
           COMMAND ${GK_XVFB_RUN} -a -s "-screen 0 1400x1100x24"
                   bash ${CMAKE_CURRENT_LIST_DIR}/interactive_run_test.sh $<TARGET_FILE:gelenkanschl>
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/interactive_out)
  set_tests_properties(interactive_run PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
endif()

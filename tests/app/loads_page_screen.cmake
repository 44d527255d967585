# The loads page in a real window (Xvfb): the end-plate example in a work
# folder of its own; a row appended to its load table, V1z = 150 kN typed
# into it, "Vorschau", and the list holds the new load case. Screenshots
# stay in loads_page_out/.
find_program(GK_XVFB_RUN_LOADS xvfb-run)
if(GK_XVFB_RUN_LOADS)
  add_test(NAME loads_page_screen
           COMMAND ${GK_XVFB_RUN_LOADS} -a -s "-screen 0 1400x1100x24"
                   bash ${CMAKE_CURRENT_LIST_DIR}/loads_page_screen_test.sh $<TARGET_FILE:gelenkanschl>
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/loads_page_out)
  set_tests_properties(loads_page_screen PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
endif()

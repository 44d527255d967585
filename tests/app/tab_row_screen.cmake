# The main sheet's tab row in a real window (Xvfb): alike on every page and
# unchanged while a message box is open. Screenshots stay in tab_row_out/.
find_program(GK_XVFB_RUN xvfb-run)
if(GK_XVFB_RUN)
  add_test(NAME tab_row_screen
           COMMAND ${GK_XVFB_RUN} -a -s "-screen 0 1400x1100x24"
                   bash ${CMAKE_CURRENT_LIST_DIR}/tab_row_screen_test.sh $<TARGET_FILE:gelenkanschl>
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/tab_row_out)
  set_tests_properties(tab_row_screen PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
endif()

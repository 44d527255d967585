# The interactive run on a desktop with a decimal-comma locale (Xvfb): the
# plate thickness changed, saved and listed with a decimal point.
find_program(GK_XVFB_RUN xvfb-run)
if(GK_XVFB_RUN)
  add_test(NAME interactive_locale
           COMMAND ${GK_XVFB_RUN} -a -s "-screen 0 1400x1100x24"
                   bash ${CMAKE_CURRENT_LIST_DIR}/interactive_locale_test.sh $<TARGET_FILE:gelenkanschl>
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/interactive_locale_out)
  set_tests_properties(interactive_locale PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
endif()

# A text box and a table editor on one sheet: a driver program and the script
# that drives it (on a virtual display under xvfb-run, or headless without one).
add_executable(text_table_driver ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/text_table_driver.cpp)
target_link_libraries(text_table_driver PRIVATE gk_app)
set_target_properties(text_table_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_dependencies(test_dialog text_table_driver)
add_test(NAME dialog_text_table_on_screen
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/text_table_test.sh
                 $<TARGET_FILE:text_table_driver> ${PROJECT_BINARY_DIR}/tests/text_table)
add_test(NAME dialog_text_table_headless
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/text_table_test.sh
                 $<TARGET_FILE:text_table_driver> ${PROJECT_BINARY_DIR}/tests/text_table_headless)
set_tests_properties(dialog_text_table_on_screen dialog_text_table_headless PROPERTIES RUN_SERIAL TRUE)

# The table editor on a screen: a driver program and the script that drives it
# (on a virtual display under xvfb-run, or headless without one).
add_executable(table_screen_driver ${CMAKE_CURRENT_SOURCE_DIR}/table_screen/table_screen_driver.cpp)
add_dependencies(test_dialog table_screen_driver)
target_link_libraries(table_screen_driver PRIVATE gk_app)
set_target_properties(table_screen_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_test(NAME table_editor_on_screen
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24"
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/table_screen/table_screen_test.sh
                 $<TARGET_FILE:table_screen_driver> ${PROJECT_BINARY_DIR}/tests/table_screen)
add_test(NAME table_editor_headless
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/table_screen/table_screen_test.sh
                 $<TARGET_FILE:table_screen_driver> ${PROJECT_BINARY_DIR}/tests/table_screen_headless)
set_tests_properties(table_editor_on_screen PROPERTIES RUN_SERIAL TRUE)
set_tests_properties(table_editor_headless PROPERTIES RUN_SERIAL TRUE)

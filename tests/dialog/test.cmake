# The dialog kit on a screen: a driver program and the script that drives it
# (on a virtual display under xvfb-run, or headless without one).
add_executable(kit_screen_driver ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/kit_screen_driver.cpp)
target_link_libraries(kit_screen_driver PRIVATE gk_app)
set_target_properties(kit_screen_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_dependencies(test_dialog kit_screen_driver)
add_test(NAME dialog_kit_on_screen
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/kit_screen_test.sh
                 $<TARGET_FILE:kit_screen_driver> ${PROJECT_BINARY_DIR}/tests/kit_screen)
add_test(NAME dialog_kit_headless
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/kit_screen_test.sh
                 $<TARGET_FILE:kit_screen_driver> ${PROJECT_BINARY_DIR}/tests/kit_screen_headless)
set_tests_properties(dialog_kit_on_screen PROPERTIES RUN_SERIAL TRUE)

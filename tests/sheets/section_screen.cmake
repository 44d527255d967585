# The section input block and the profile picker on a real display: a driver
# sheet with the main beam's block, driven with xdotool under xvfb-run
# (skipped without a display). Screenshots stay in the output folder. The
# driver is a .cc file, so that the test program's glob of *.cpp leaves it out.
add_executable(section_screen_driver ${CMAKE_CURRENT_LIST_DIR}/section_screen/section_screen_driver.cc)
target_link_libraries(section_screen_driver PRIVATE gk_app)
set_target_properties(section_screen_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_dependencies(section_screen_driver profilwahl gk_bitmaps gk_profil_data)
add_dependencies(test_sheets section_screen_driver)
add_test(NAME section_picker_on_screen
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/section_screen/section_screen_test.sh
                 $<TARGET_FILE:section_screen_driver> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PROJECT_BINARY_DIR}/data
                 ${PROJECT_BINARY_DIR}/tests/section_screen)
set_tests_properties(section_picker_on_screen PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 180)

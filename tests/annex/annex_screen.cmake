# The selection sheet of the annex sets on a screen: a driver program and the
# script that drives it (on a virtual display under xvfb-run, or headless
# without one). The driver reads the shipped sets and their pictures from
# the build's data folder.
add_executable(nad_sheet_driver ${PROJECT_SOURCE_DIR}/tests/annex_screen/nad_sheet_driver.cpp)
target_link_libraries(nad_sheet_driver PRIVATE gk_app)
set_target_properties(nad_sheet_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_dependencies(nad_sheet_driver gk_bitmaps)
add_dependencies(test_annex nad_sheet_driver)
add_test(NAME annex_selection_on_screen
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/annex_screen/nad_sheet_test.sh
                 $<TARGET_FILE:nad_sheet_driver> ${PROJECT_BINARY_DIR}/data ${PROJECT_BINARY_DIR}/tests/nad_sheet)
add_test(NAME annex_selection_headless
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                 bash ${PROJECT_SOURCE_DIR}/tests/annex_screen/nad_sheet_test.sh
                 $<TARGET_FILE:nad_sheet_driver> ${PROJECT_BINARY_DIR}/data ${PROJECT_BINARY_DIR}/tests/nad_sheet_headless)
set_tests_properties(annex_selection_on_screen annex_selection_headless PROPERTIES RUN_SERIAL TRUE)

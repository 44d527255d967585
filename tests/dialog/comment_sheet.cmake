# The user-comment sheet on a screen: a driver program and the script that
# types into its text box and saves (on a virtual display under xvfb-run).
add_executable(comment_sheet_driver ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/comment_sheet_driver.cpp)
target_link_libraries(comment_sheet_driver PRIVATE gk_app)
set_target_properties(comment_sheet_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
add_dependencies(test_dialog comment_sheet_driver)
add_test(NAME dialog_comment_sheet_on_screen
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24"
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/dialog_screen/comment_sheet_test.sh
                 $<TARGET_FILE:comment_sheet_driver> ${PROJECT_BINARY_DIR}/tests/comment_sheet)
set_tests_properties(dialog_comment_sheet_on_screen PROPERTIES RUN_SERIAL TRUE)

# The interactive program in a real window (Xvfb), one test for each
# scenario of screen_runs/ (interactive_run.NAME), driven with xdotool.
# Screenshots stay in interactive_out/NAME/. The viewer's scenario has a
# screen wide enough for the sheet and the viewer side by side; that of the
# viewer and the program's boxes one too small for both; the small screen's
# is 1280 x 1024, as large as the sheet.
find_program(GK_XVFB_RUN xvfb-run)
if(GK_XVFB_RUN)
  file(GLOB gk_screen_runs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/screen_runs/*.sh)
  foreach(script IN LISTS gk_screen_runs)
    get_filename_component(run ${script} NAME_WE)
    set(screen "1400x1100x24")
    if(run STREQUAL "viewer" OR run STREQUAL "viewer_boxes" OR run STREQUAL "small_screen")
      if(NOT TARGET Lumagram)
        continue()
      endif()
      add_dependencies(test_app Lumagram)
    endif()
    if(run STREQUAL "viewer")
      set(screen "2240x1100x24")
    elseif(run STREQUAL "small_screen")
      set(screen "1280x1024x24")
    endif()
    add_test(NAME interactive_run.${run}
             COMMAND ${GK_XVFB_RUN} -a -s "-screen 0 ${screen}"
                     timeout 280 bash ${CMAKE_CURRENT_LIST_DIR}/interactive_run_test.sh
                     $<TARGET_FILE:gelenkanschl> ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/interactive_out/${run} ${run})
    set_tests_properties(interactive_run.${run} PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()

# The cursor the X server shows, for the cursors' scenario (skipped without
# it): read through XFixes, told by the cursor theme's pictures.
find_package(X11 QUIET)
if(X11_Xfixes_FOUND AND X11_Xcursor_FOUND)
  add_executable(cursor_watch ${CMAKE_CURRENT_LIST_DIR}/cursor_watch.c)
  target_link_libraries(cursor_watch PRIVATE X11::X11 X11::Xfixes X11::Xcursor)
  set_target_properties(cursor_watch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_dependencies(test_app cursor_watch)
endif()

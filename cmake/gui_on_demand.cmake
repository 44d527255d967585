# gk_gui_on_demand(<program> <our static library>...)
# The program is linked without the screen libraries (GK_GUI_ON_DEMAND, see
# src/platform/window/window.cmake) and gets one entry point per library
# function our libraries call, written by cmake/gui_stubs.cmake from the
# libraries as built; the first call opens the libraries
# (src/platform/gui_on_demand/gui_on_demand.cpp).
function(gk_gui_on_demand program)
  set(ours ${ARGN})
  foreach(layer IN LISTS GK_LAYERS)
    if(TARGET gk_${layer})
      list(APPEND ours gk_${layer})
    endif()
  endforeach()
  set(files "")
  foreach(lib IN LISTS ours)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND files $<TARGET_FILE:${lib}>)
    endif()
  endforeach()
  get_property(gui GLOBAL PROPERTY GK_GUI_LIBRARY_FILES)
  list(REMOVE_DUPLICATES gui)
  # Lists go to the script joined with '|', which no path here holds.
  string(JOIN "|" our_files ${files})
  string(JOIN "|" gui_files ${gui})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${program}_gui_stubs.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP} -DOUR_LIBS=${our_files} -DGUI_LIBS=${gui_files}
            -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/gui_stubs.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/gui_stubs.cmake
    COMMENT "Entry points of the screen libraries for ${program}"
    VERBATIM)
  target_sources(${program} PRIVATE ${out} ${PROJECT_SOURCE_DIR}/src/platform/gui_on_demand/gui_on_demand.cpp)
  set_target_properties(${program} PROPERTIES GK_GUI_ON_DEMAND ON)
  set_property(GLOBAL APPEND PROPERTY GK_GUI_ON_DEMAND_PROGRAMS ${program})
  target_link_libraries(${program} PRIVATE ${CMAKE_DL_LIBS})
endfunction()

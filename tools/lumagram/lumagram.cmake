# The 3D viewer Lumagram, a VTK program. It is built where the program looks
# for it: the folder _QT_2 beside the program folder (EXEC = build/bin), so
# build/_QT_2/Lumagram. Without VTK it is not built (nor in a fuzz build
# without the tests, where nothing starts it), and the program then finds no
# viewer to start. The viewer's geometry (the scene's solids with their cuts)
# and its window placement need no VTK: they are a library of their own, which
# the tests link as well.
if(NOT GK_FUZZ OR GK_TESTS)
  add_library(gk_lumagram_geometry STATIC ${PROJECT_SOURCE_DIR}/tools/lumagram/scene_meshes.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/lumagram/solid_cuts.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/lumagram/window_place.cpp)
  target_include_directories(gk_lumagram_geometry PUBLIC ${PROJECT_SOURCE_DIR}/tools/lumagram)
  target_link_libraries(gk_lumagram_geometry PUBLIC gk_scene3d)
  find_package(VTK QUIET COMPONENTS CommonCore CommonDataModel FiltersCore IOImage RenderingCore
               RenderingOpenGL2 InteractionStyle)
  find_package(X11 QUIET)
endif()
if(VTK_FOUND AND X11_FOUND AND (NOT GK_FUZZ OR GK_TESTS))
  add_executable(Lumagram ${PROJECT_SOURCE_DIR}/tools/lumagram/main.cpp
                          ${PROJECT_SOURCE_DIR}/tools/lumagram/x11_window.cpp)
  target_link_libraries(Lumagram PRIVATE gk_lumagram_geometry ${VTK_LIBRARIES} X11::X11)
  # VTK's own headers are not ours to warn about.
  target_include_directories(Lumagram SYSTEM PRIVATE ${VTK_INCLUDE_DIRS})
  set_target_properties(Lumagram PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/_QT_2)
  vtk_module_autoinit(TARGETS Lumagram MODULES ${VTK_LIBRARIES})
  # In the sanitizer build the window layer links its leak suppressions into
  # every program that uses it, this one too.
elseif(NOT GK_FUZZ OR GK_TESTS)
  message(STATUS "VTK or X11 not found: the 3D viewer Lumagram is not built")
endif()

# The 3D viewer Lumagram, a VTK program. It is built where the program looks
# for it: the folder _QT_2 beside the program folder (EXEC = build/bin), so
# build/_QT_2/Lumagram. Without VTK it is not built (nor in a fuzz build
# without the tests, where nothing starts it), and the program then finds no
# viewer to start.
if(NOT GK_FUZZ OR GK_TESTS)
  find_package(VTK QUIET COMPONENTS CommonCore CommonDataModel FiltersCore IOImage RenderingCore
               RenderingOpenGL2 InteractionStyle)
endif()
if(VTK_FOUND AND (NOT GK_FUZZ OR GK_TESTS))
  add_executable(Lumagram ${PROJECT_SOURCE_DIR}/tools/lumagram/main.cpp
                          ${PROJECT_SOURCE_DIR}/tools/lumagram/scene_meshes.cpp)
  target_link_libraries(Lumagram PRIVATE gk_scene3d ${VTK_LIBRARIES})
  # VTK's own headers are not ours to warn about.
  target_include_directories(Lumagram SYSTEM PRIVATE ${VTK_INCLUDE_DIRS})
  set_target_properties(Lumagram PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/_QT_2)
  vtk_module_autoinit(TARGETS Lumagram MODULES ${VTK_LIBRARIES})
  # In the sanitizer build the window layer links its leak suppressions into
  # every program that uses it, this one too.
elseif(NOT GK_FUZZ OR GK_TESTS)
  message(STATUS "VTK not found: the 3D viewer Lumagram is not built")
endif()

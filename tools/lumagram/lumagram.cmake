# The 3D viewer Lumagram, a VTK program. It is built where the program looks
# for it: the folder _QT_2 beside the program folder (EXEC = build/bin), so
# build/_QT_2/Lumagram. Without VTK it is not built, and the program then
# finds no viewer to start.
find_package(VTK QUIET COMPONENTS CommonCore CommonDataModel FiltersCore IOImage RenderingCore
             RenderingOpenGL2 InteractionStyle)
if(VTK_FOUND)
  add_executable(Lumagram ${PROJECT_SOURCE_DIR}/tools/lumagram/main.cpp
                          ${PROJECT_SOURCE_DIR}/tools/lumagram/scene_meshes.cpp)
  target_link_libraries(Lumagram PRIVATE gk_scene3d ${VTK_LIBRARIES})
  # VTK's own headers are not ours to warn about.
  target_include_directories(Lumagram SYSTEM PRIVATE ${VTK_INCLUDE_DIRS})
  set_target_properties(Lumagram PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/_QT_2)
  vtk_module_autoinit(TARGETS Lumagram MODULES ${VTK_LIBRARIES})
  if(GK_SANITIZE OR GK_FUZZ)
    target_sources(Lumagram PRIVATE ${PROJECT_SOURCE_DIR}/tools/vuzview/lsan_suppressions.cpp)
  endif()
else()
  message(STATUS "VTK not found: the 3D viewer Lumagram is not built")
endif()

# The snapshot test of the viewer program runs the program itself.
if(TARGET Lumagram)
  add_dependencies(test_scene3d Lumagram)
endif()

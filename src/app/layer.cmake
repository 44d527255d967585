# The program folder of the build (EXEC = build/bin) gets this program's own
# folder "Q8-EC357" with its VERSION file, whose first line the list header
# shows as the program line.
configure_file(${PROJECT_SOURCE_DIR}/data/exec/Q8-EC357/VERSION
               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Q8-EC357/VERSION COPYONLY)
# The data folder of the build (DATA = build/data) gets the shipped national
# annex sets, so that a list naming one of them is designed with its values.
file(GLOB GK_SHIPPED_NADS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/NAD/*.NAD)
foreach(nad ${GK_SHIPPED_NADS})
  get_filename_component(nad_name ${nad} NAME)
  configure_file(${nad} ${CMAKE_BINARY_DIR}/data/NAD/${nad_name} COPYONLY)
endforeach()

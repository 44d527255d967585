# The program folder of the build (EXEC = build/bin) gets this program's own
# folder "Q8-EC357" with its VERSION file, whose first line the list header
# shows as the program line.
configure_file(${PROJECT_SOURCE_DIR}/data/exec/Q8-EC357/VERSION
               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Q8-EC357/VERSION COPYONLY)

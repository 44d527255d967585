# The commit's fault-injection point (a run ending between two renames, as a
# kill ends it) exists in this test program only: it gets its own copy of the
# run file set, built with the point, which takes the place of the library's
# (an archive member is only linked for a symbol still missing). The shipped
# programs never carry it.
target_sources(test_base PRIVATE ${PROJECT_SOURCE_DIR}/src/base/run_file_set.cpp)
target_compile_definitions(test_base PRIVATE GK_RUN_SET_FAULTS)

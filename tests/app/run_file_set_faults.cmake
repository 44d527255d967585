# The commit's fault-injection points exist in the test programs only: this
# one gets its own copy of the run file set, built with them, which takes the
# place of the library's (an archive member is only linked for a symbol still
# missing). The shipped programs never carry them.
target_sources(test_app PRIVATE ${PROJECT_SOURCE_DIR}/src/base/run_file_set.cpp)
target_compile_definitions(test_app PRIVATE GK_RUN_SET_FAULTS)

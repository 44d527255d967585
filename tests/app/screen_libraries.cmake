# The batch program of the shipped build is linked whole
# (screen_libraries_test.cpp).
if(NOT GK_SANITIZE AND NOT GK_FUZZ)
  target_compile_definitions(test_app PRIVATE GK_STATIC_BATCH_PROGRAM=1)
endif()

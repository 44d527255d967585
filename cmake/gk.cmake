# gk_library(<name> DIR <folder> [EXCLUDE <file>...] [DEPS <lib>...])
# One static library per source folder. Every .cpp below the folder belongs to
# it, so adding a file needs no edit here. A folder without sources yet becomes
# an interface library, so that higher layers can already link it.
function(gk_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# gk_test(<name> DIR <folder> DEPS <lib>...)
# One test executable per test folder: every .cpp below the folder.
function(gk_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # Every test program checks the preconditions of the contracts.
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/checked_preconditions.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} gk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GK_BINARY_DIR="${PROJECT_BINARY_DIR}"
    GK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GK_SOURCE_DIR=${PROJECT_SOURCE_DIR};GK_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endfunction()

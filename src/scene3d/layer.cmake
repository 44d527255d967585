# rapidjson 1.1.0 tests its still-unallocated internal stack as null plus an
# offset (internal/stack.h, Reserve) before the first allocation. That is
# harmless, but the sanitizers' pointer-overflow check stops on it, so the
# two files that instantiate rapidjson are built without that one check.
if(GK_SANITIZE OR GK_FUZZ)
  set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/json_read_archive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_json_writer.cpp
    PROPERTIES COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
endif()
# The 3D viewer program (tools/lumagram).
include(${PROJECT_SOURCE_DIR}/tools/lumagram/lumagram.cmake)

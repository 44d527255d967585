# The list viewer of the window layer lays printed lists out with pango and
# draws them with cairo (PDF and PNG pages); fonts come from fontconfig.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GK_LIST_VIEWER REQUIRED IMPORTED_TARGET pangocairo pango cairo cairo-pdf cairo-png)
target_link_libraries(gk_platform_window PUBLIC PkgConfig::GK_LIST_VIEWER)

if(GK_SANITIZE OR GK_FUZZ)
  # fontconfig keeps caches that LeakSanitizer reports at exit; every program
  # that links the window layer gets the suppression of that library only
  # (docs/list-viewer.md).
  target_sources(gk_platform_window INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/tools/vuzview/lsan_suppressions.cpp>)
endif()

# vuzview LIST.VUZ [-o OUT.pdf] [--png DIR]: renders a printed list.
add_executable(vuzview ${PROJECT_SOURCE_DIR}/tools/vuzview/main.cpp)
target_link_libraries(vuzview PRIVATE gk_platform_window)

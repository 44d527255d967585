# The screen of a program: the painted one (painted_screen.cpp: the layer's
# device paints with cairo and pango, PNG pictures are read, and
# gtk_backend.cpp shows the window through GTK 3 when a display is there) in
# every program but the batch program (GK_BATCH_PROGRAM), which has the
# batch program's screen (headless_backend.cpp: no window, nothing painted)
# and is linked without the screen libraries.
find_package(PkgConfig REQUIRED)
# The list viewer of the window layer lays printed lists out with pango and
# draws them with cairo (PDF and PNG pages); fonts come from fontconfig.
pkg_check_modules(GK_LIST_VIEWER REQUIRED IMPORTED_TARGET pangocairo pango cairo cairo-pdf cairo-png)
pkg_check_modules(GK_GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
# Windows of other programs are looked for on the X display.
pkg_check_modules(GK_X11 REQUIRED IMPORTED_TARGET x11)

add_library(gk_platform_painted_screen STATIC
            ${CMAKE_CURRENT_LIST_DIR}/painted_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/gtk_backend.cpp
            ${CMAKE_CURRENT_LIST_DIR}/gtk_focus.cpp)
target_link_libraries(gk_platform_painted_screen PUBLIC gk_platform_window PkgConfig::GK_GTK
                      PkgConfig::GK_LIST_VIEWER PkgConfig::GK_X11)
add_library(gk_platform_batch_screen STATIC ${CMAKE_CURRENT_LIST_DIR}/headless_backend.cpp)
target_link_libraries(gk_platform_batch_screen PUBLIC gk_platform_window)

set(GK_BATCH_SCREEN $<BOOL:$<TARGET_PROPERTY:GK_BATCH_PROGRAM>>)
# The sanitizers keep every function of an object a program links (their
# tables name them all), so the sanitizer build's batch program is linked
# with the screen libraries, which it does not call.
if(GK_SANITIZE OR GK_FUZZ)
  set(GK_SCREEN_LIBRARIES_LINKED 1)
else()
  set(GK_SCREEN_LIBRARIES_LINKED $<NOT:${GK_BATCH_SCREEN}>)
endif()
target_link_libraries(gk_platform_window PUBLIC
  $<IF:${GK_BATCH_SCREEN},gk_platform_batch_screen,gk_platform_painted_screen>
  $<${GK_SCREEN_LIBRARIES_LINKED}:PkgConfig::GK_LIST_VIEWER>
  $<${GK_SCREEN_LIBRARIES_LINKED}:PkgConfig::GK_GTK>
  $<${GK_SCREEN_LIBRARIES_LINKED}:PkgConfig::GK_X11>)
# The project's own bitmaps (button strips, symbols) are drawn into the
# build's data folder by tools/bitmapgen; the screen finds them there when
# DATA names no folder of its own.
target_compile_definitions(gk_platform_window PRIVATE GK_BITMAPS_DIR="${CMAKE_BINARY_DIR}/data/bitmaps")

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

# The explanatory sketches the lists name ("%FONT%\gelenkanschl_s1.ocm" ...)
# are drawn by tools/sketchgen into the pictures folder of the build's data
# folder (DATA = build/data), where the viewer finds them by name.
add_executable(sketchgen ${PROJECT_SOURCE_DIR}/tools/sketchgen/sketchgen.cpp)
target_link_libraries(sketchgen PRIVATE PkgConfig::GK_LIST_VIEWER m)
set_target_properties(sketchgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
if(GK_SANITIZE OR GK_FUZZ)
  # cairo's text finds its font through fontconfig, whose caches stay at exit.
  target_sources(sketchgen PRIVATE ${PROJECT_SOURCE_DIR}/tools/vuzview/lsan_suppressions.cpp)
endif()
set(GK_PICTURES_DIR ${CMAKE_BINARY_DIR}/data/pictures)
set(GK_PICTURES_STAMP ${GK_PICTURES_DIR}/gelenkanschl_s1.png)
add_custom_command(
  OUTPUT ${GK_PICTURES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GK_PICTURES_DIR}
  COMMAND sketchgen ${GK_PICTURES_DIR}
  DEPENDS sketchgen
  COMMENT "Drawing the explanatory sketches"
  VERBATIM)
add_custom_target(gk_pictures ALL DEPENDS ${GK_PICTURES_STAMP})
add_dependencies(vuzview gk_pictures)

# The screen's own bitmaps (button pictures, the main sheet's strip, the busy
# animation, the sand clock, the item pictures) are drawn by tools/bitmapgen
# into the bitmap folder of the build's data folder, where the screen finds
# them by name (DATA/bitmaps, else this folder).
file(GLOB GK_BITMAPGEN_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bitmapgen/*.cpp)
add_executable(bitmapgen ${GK_BITMAPGEN_SOURCES})
target_link_libraries(bitmapgen PRIVATE PkgConfig::GK_LIST_VIEWER m)
set_target_properties(bitmapgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
if(GK_SANITIZE OR GK_FUZZ)
  target_sources(bitmapgen PRIVATE ${PROJECT_SOURCE_DIR}/tools/vuzview/lsan_suppressions.cpp)
endif()
set(GK_BITMAPS_OUT ${CMAKE_BINARY_DIR}/data/bitmaps)
set(GK_BITMAPS_STAMP ${GK_BITMAPS_OUT}/symbolic_buttons.png)
add_custom_command(
  OUTPUT ${GK_BITMAPS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GK_BITMAPS_OUT}
  COMMAND bitmapgen ${GK_BITMAPS_OUT}
  DEPENDS bitmapgen
  COMMENT "Drawing the screen bitmaps"
  VERBATIM)
add_custom_target(gk_bitmaps ALL DEPENDS ${GK_BITMAPS_STAMP})

# The rolled-section file PROFIL and the default-name table of the section
# library are generated from the dimension tables under data/sections by
# tools/profilgen at every build where a table or the generator changed.
# PROFIL goes into the data folder of the build (DATA = build/data).
set(GK_SECTIONS_DIR ${PROJECT_SOURCE_DIR}/data/sections)
file(GLOB GK_SECTION_TABLES CONFIGURE_DEPENDS ${GK_SECTIONS_DIR}/*)
file(GLOB GK_PROFILGEN_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/profilgen/*.cpp)

add_executable(profilgen ${GK_PROFILGEN_SOURCES})
set_target_properties(profilgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# The generator runs in every build: keep it quick also in sanitizer builds.
target_compile_options(profilgen PRIVATE -O2)

set(GK_PROFIL ${CMAKE_BINARY_DIR}/data/PROFIL)
set(GK_DEFAULT_NAMES ${CMAKE_BINARY_DIR}/generated/section/default_names.inc)
add_custom_command(
  OUTPUT ${GK_PROFIL} ${GK_DEFAULT_NAMES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/generated/section
  COMMAND profilgen ${GK_SECTIONS_DIR} ${GK_PROFIL} ${GK_DEFAULT_NAMES}
  DEPENDS profilgen ${GK_SECTION_TABLES}
  COMMENT "Generating the rolled-section file PROFIL"
  VERBATIM)
add_custom_target(gk_profil_data ALL DEPENDS ${GK_PROFIL} ${GK_DEFAULT_NAMES})

add_dependencies(gk_section gk_profil_data)
target_include_directories(gk_section PRIVATE ${CMAKE_BINARY_DIR}/generated)

# The profile picker of the section input (tools/profilwahl).
include(${PROJECT_SOURCE_DIR}/tools/profilwahl/profilwahl.cmake)

# The profile picker: the program the section input starts as the profile
# manager. It reads PROFIL through the section library and shows one GTK
# window. It is built into the program folder (EXEC = build/bin), and the
# name under which the section input starts the manager there, PROFILE, is a
# link to it. The newer manager's name (Tubilox) is not made: its presence
# switches the section data over to the profile database, which is not
# shipped.
add_executable(profilwahl ${PROJECT_SOURCE_DIR}/tools/profilwahl/main.cpp)
target_link_libraries(profilwahl PRIVATE gk_section_screen)
add_custom_command(TARGET profilwahl POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink profilwahl $<TARGET_FILE_DIR:profilwahl>/PROFILE
  VERBATIM)
if(GK_SANITIZE OR GK_FUZZ)
  target_sources(profilwahl PRIVATE ${PROJECT_SOURCE_DIR}/tools/vuzview/lsan_suppressions.cpp)
endif()

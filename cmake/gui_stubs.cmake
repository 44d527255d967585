# Writes the on-demand entry points of the screen libraries for a program
# (see src/platform/gui_on_demand/gui_on_demand.cpp), run by the build as
#
#     cmake -DNM=nm -DOBJDUMP=objdump -DOUR_LIBS="a.a|b.a" -DGUI_LIBS="libgtk-3.so|..."
#           -DOUT=gui_stubs.cpp -P gui_stubs.cmake
#
# Every function of a screen library (GUI_LIBS, full paths as pkg-config
# names them) that our libraries (OUR_LIBS) call gets an entry point of the
# same name in the program: it jumps through a table slot, and a slot still
# empty sends the call to the loader, which opens the libraries, fills the
# slot and goes on into the real function with the caller's arguments.

function(gk_run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE code ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "gui_stubs: '${ARGN}' failed (${code})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" OUR_LIBS "${OUR_LIBS}")
string(REPLACE "|" ";" GUI_LIBS "${GUI_LIBS}")

# The functions our code leaves undefined.
foreach(lib IN LISTS OUR_LIBS)
  gk_run(text ${NM} --format=posix --undefined-only ${lib})
  string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_]* U" lines "\n${text}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n([A-Za-z0-9_]+) U$" "\\1" name "${line}")
    set("wanted_${name}" 1)
  endforeach()
endforeach()

# The libraries to open (their own names, so that the run-time packages do)
# and the functions they define that our code calls.
set(sonames "")
set(names "")
foreach(lib IN LISTS GUI_LIBS)
  get_filename_component(real "${lib}" REALPATH)
  gk_run(dump ${OBJDUMP} -p ${real})
  if(NOT dump MATCHES "SONAME +([^\n ]+)")
    message(FATAL_ERROR "gui_stubs: ${lib} names no SONAME")
  endif()
  list(APPEND sonames "${CMAKE_MATCH_1}")
  gk_run(text ${NM} -D --defined-only --format=posix ${real})
  string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_]*(@@?[A-Za-z0-9_.]+)? [TWi]" lines "\n${text}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n([A-Za-z0-9_]+).*$" "\\1" name "${line}")
    if(DEFINED "wanted_${name}" AND NOT DEFINED "taken_${name}")
      set("taken_${name}" 1)
      list(APPEND names "${name}")
    endif()
  endforeach()
  # A variable of a screen library cannot be reached through an entry point.
  string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_]*(@@?[A-Za-z0-9_.]+)? [BDRVGS]" lines "\n${text}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n([A-Za-z0-9_]+).*$" "\\1" name "${line}")
    if(DEFINED "wanted_${name}")
      message(FATAL_ERROR "gui_stubs: our code reads the variable ${name} of ${lib}; "
                          "call a function instead (the program opens that library only on demand)")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES sonames)

set(asm "    .pushsection .text\n")
set(index 0)
foreach(name IN LISTS names)
  math(EXPR offset "${index} * 8")
  string(APPEND asm "    .globl ${name}\n    .hidden ${name}\n    .type ${name}, @function\n"
                    "${name}:\n    movq gk_gui_slots+${offset}(%rip), %r11\n    testq %r11, %r11\n"
                    "    jz 1f\n    jmp *%r11\n1:  movl $${index}, %r11d\n    jmp gk_gui_first_call\n"
                    "    .size ${name}, .-${name}\n")
  math(EXPR index "${index} + 1")
endforeach()
math(EXPR slots_bytes "${index} * 8 + 8")
string(APPEND asm "    .popsection\n    .pushsection .bss\n    .align 8\n    .globl gk_gui_slots\n    .hidden gk_gui_slots\n"
                  "gk_gui_slots:\n    .zero ${slots_bytes}\n    .popsection\n")

set(cpp "// Written by cmake/gui_stubs.cmake: the program's entry points into the\n")
string(APPEND cpp "// screen libraries, their names in slot order and the libraries to open.\n")
string(APPEND cpp "asm(R\"GKASM(\n${asm})GKASM\");\n\n")
string(APPEND cpp "extern \"C\" {\nextern const char gk_gui_names[];\nextern const int gk_gui_name_count;\nextern const char gk_gui_libraries[];\n")
string(APPEND cpp "const char gk_gui_names[] =\n")
foreach(name IN LISTS names)
  string(APPEND cpp "    \"${name}\\0\"\n")
endforeach()
string(APPEND cpp "    \"\";\nconst int gk_gui_name_count = ${index};\nconst char gk_gui_libraries[] =\n")
foreach(soname IN LISTS sonames)
  string(APPEND cpp "    \"${soname}\\0\"\n")
endforeach()
string(APPEND cpp "    \"\";\n}\n")

file(WRITE "${OUT}" "${cpp}")

# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# The worked examples are one table, worked_examples.json beside this file.
# The window's and the page's tests read the JSON as it is; for the C++
# tests that run without Qt (and under node, with no file to open) this
# writes its rows as C++ initializers, worked_solutions.inc and
# worked_edits.inc, into OUT_DIR. tests/data/worked_examples.h includes them; CMake configures
# again whenever the JSON changes.

# A JSON string as a C++ raw string literal.
function(cambrel_cpp_text out text)
  set(${out} "R\"text(${text})text\"" PARENT_SCOPE)
endfunction()

# Member MEMBER of the JSON object ROW, an array of strings, as a braced
# list of literals; an absent member is an empty list.
function(cambrel_cpp_texts out row member)
  string(JSON array ERROR_VARIABLE missing GET "${row}" ${member})
  set(list "{")
  if(NOT missing)
    string(JSON count LENGTH "${array}")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON item GET "${array}" ${i})
        cambrel_cpp_text(literal "${item}")
        string(APPEND list "${literal}, ")
      endforeach()
    endif()
  endif()
  string(APPEND list "}")
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

# The rows of the JSON array SECTION as C++ initializers, one a line: the
# members MEMBERS in order, each of the kind its name ends in after a colon
# (text, texts, number).
function(cambrel_cpp_rows out json section)
  set(members ${ARGN})
  string(JSON count LENGTH "${json}" ${section})
  set(rows "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON row GET "${json}" ${section} ${i})
    set(fields "")
    foreach(member_kind IN LISTS members)
      string(REPLACE ":" ";" parts "${member_kind}")
      list(GET parts 0 member)
      list(GET parts 1 kind)
      if(kind STREQUAL "texts")
        cambrel_cpp_texts(field "${row}" ${member})
      elseif(kind STREQUAL "number")
        string(JSON field GET "${row}" ${member})
      else()
        string(JSON value GET "${row}" ${member})
        cambrel_cpp_text(field "${value}")
      endif()
      string(APPEND fields "${field}, ")
    endforeach()
    string(APPEND rows "{${fields}},\n")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

function(cambrel_write_worked_examples out_dir)
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/worked_examples.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} json)
  cambrel_cpp_rows(solutions "${json}" solutions name:text parameters:texts question:number answer:text
                   captions:texts offScreen:texts)
  cambrel_cpp_rows(edits "${json}" editsWhileASolutionIsShown name:text question:number parameter:text
                   answer:text captions:texts)
  set(note "// Written from tests/data/worked_examples.json when the tests are configured.\n")
  file(CONFIGURE OUTPUT ${out_dir}/worked_solutions.inc CONTENT "@note@@solutions@" @ONLY)
  file(CONFIGURE OUTPUT ${out_dir}/worked_edits.inc CONTENT "@note@@edits@" @ONLY)
endfunction()

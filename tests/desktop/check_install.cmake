# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that a desktop finds the
# program: the entry's Exec names the installed program, its Icon exists in
# every hicolor size, and the entry carries the Polish name and comment and
# the category Utility.
# Usage: cmake -DBUILD_DIR=<build folder> -DPREFIX=<scratch folder> -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(failures "")

set(entry "${PREFIX}/share/applications/merotron.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(READ "${entry}" text)

# The value of a key (the entry has one group), or empty.
function(entry_value key output)
  set(value "")
  if("\n${text}" MATCHES "\n${key}=([^\n]*)")
    set(value "${CMAKE_MATCH_1}")
  endif()
  set(${output} "${value}" PARENT_SCOPE)
endfunction()

entry_value("Exec" exec)
entry_value("Icon" icon)
entry_value("Categories" categories)
entry_value("Name\\[pl\\]" polish_name)
entry_value("Comment\\[pl\\]" polish_comment)

string(REGEX REPLACE " .*" "" program "${exec}")
if(program STREQUAL "" OR NOT EXISTS "${PREFIX}/bin/${program}")
  list(APPEND failures "Exec=${exec} names no program installed in bin/")
endif()
if(polish_name STREQUAL "")
  list(APPEND failures "no Name[pl]")
endif()
if(polish_comment STREQUAL "")
  list(APPEND failures "no Comment[pl]")
endif()
if(NOT ";${categories}" MATCHES ";Utility;")
  list(APPEND failures "Categories=${categories} lacks Utility")
endif()

if(icon STREQUAL "")
  list(APPEND failures "no Icon")
elseif(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg")
  list(APPEND failures "no scalable icon ${icon}.svg")
endif()
foreach(size 16 22 24 32 48 64 128 256)
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
    list(APPEND failures "no ${size}x${size} icon ${icon}.png")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "installed layout:\n  ${report}")
endif()
message(STATUS "installed layout is complete under ${PREFIX}")

# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QtTest program of a Windows build under its emulator on the
# offscreen platform, prints the log it wrote and fails when it failed.
# Usage: cmake -DEMULATOR=<wine> -DPROGRAM=<test.exe> -DLOG=<file> -P run_qt_test.cmake
file(REMOVE "${LOG}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -platform offscreen -o "${LOG},txt" RESULT_VARIABLE result)
if(EXISTS "${LOG}")
  file(READ "${LOG}" log)
  message("${log}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()

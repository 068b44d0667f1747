# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program needs a DLL that Windows does not bring: Qt and the
# compiler's runtime are linked in, so every DLL it imports is the system's.
# Usage: cmake -DOBJDUMP=<objdump> -DPROGRAM=<merotron.exe> -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${result}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM} imports no DLL at all: not a Windows program?")
endif()
set(foreign "")
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  # Qt's own, and the MinGW runtime's: libstdc++-6, libgcc_s_seh-1, libwinpthread-1.
  if(dll MATCHES "^(qt|lib)")
    list(APPEND foreign ${dll})
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not have: ${foreign}")
endif()
list(LENGTH imports count)
message(STATUS "${PROGRAM} imports ${count} DLLs, all the system's")

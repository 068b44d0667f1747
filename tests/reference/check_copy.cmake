# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the copy of a generated page kept in the repository differs from
# what the unit tables give now.
# Usage: cmake -DGENERATED=<built page> -DKEPT=<copy in docs/> -P check_copy.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${GENERATED}" "${KEPT}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${KEPT} is stale: the unit tables now give ${GENERATED}.\n"
                      "Refresh it with: cmake --build <build folder> --target refresh_unit_reference")
endif()

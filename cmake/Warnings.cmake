# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler's warnings for the project's own code, set on each target, and
# with MEROTRON_WERROR made errors. Third-party code is left to its own
# settings: GoogleTest built from source has its own targets, and the headers
# of Qt and GoogleTest come in as system headers, whose warnings the
# compiler does not report.
option(MEROTRON_WERROR "Make the compiler's warnings errors in the project's own code" OFF)

# merotron_target_warnings(<target>): the warnings of one of our targets.
function(merotron_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${MEROTRON_WERROR}>:-Werror>)
endfunction()

# merotron_project_warnings(): merotron_target_warnings on every target that
# compiles code and is defined in a folder of this project, so that a new
# target has them without a line of its own. Called once every folder has
# been added.
function(merotron_project_warnings)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subfolder}" NORMALIZE inside)
      if(inside)
        list(APPEND folders ${subfolder})
      endif()
    endforeach()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        merotron_target_warnings(${target})
      endif()
    endforeach()
  endwhile()
endfunction()

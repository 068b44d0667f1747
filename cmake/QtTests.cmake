# SPDX-License-Identifier: GPL-3.0-or-later
# merotron_add_qt_test(<target> [<VAR=value>...]): runs a QtTest program under
# ctest on Qt's offscreen platform, with the given environment.
#
# On Linux the platform is chosen through QT_QPA_PLATFORM. A Windows build
# runs under wine, which passes no QT_* variable on: the test is linked with
# the offscreen plugin (a static Qt links only the Windows one by itself) and
# asked for it on its command line, and its log, which QtTest would send to
# the debugger there, is written to a file and shown.
#
# The offscreen platform of a Windows build reads its fonts from the folder
# lib/fonts below Qt's prefix, which a qt.conf beside the tests sets to their
# own folder: there go wine's own Tahoma fonts (package fonts-wine), the
# Windows desktop's font.
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(merotron_qt_tests_dir ${PROJECT_BINARY_DIR}/qt-tests)
  find_file(MEROTRON_TEST_FONT tahoma.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
            REQUIRED DOC "wine's Tahoma, from fonts-wine")
  get_filename_component(test_fonts_dir ${MEROTRON_TEST_FONT} DIRECTORY)
  file(COPY ${test_fonts_dir}/tahoma.ttf ${test_fonts_dir}/tahomabd.ttf DESTINATION ${merotron_qt_tests_dir}/lib/fonts)
  file(CONFIGURE OUTPUT ${merotron_qt_tests_dir}/qt.conf CONTENT "[Paths]\nPrefix=.\n")
endif()

function(merotron_add_qt_test target)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${merotron_qt_tests_dir})
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    add_test(NAME ${target}
             COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                     -DPROGRAM=$<TARGET_FILE:${target}> -DLOG=${CMAKE_CURRENT_BINARY_DIR}/${target}.log
                     -P ${PROJECT_SOURCE_DIR}/cmake/run_qt_test.cmake)
    # Started only once wine's desktop is whole, and held for the run
    # (tests/windows/wine_desktop.cpp).
    set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine_desktop)
  else()
    add_test(NAME ${target} COMMAND ${target})
    list(PREPEND ARGN QT_QPA_PLATFORM=offscreen)
  endif()
  if(ARGN)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${ARGN}")
  endif()
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: tests/screen_reader/screen_reader_check.py drives
# the window or the page with real keys on a virtual X server, under Debian's
# Orca speaking through speech-dispatcher into a null sound device, and reads
# what Orca said from its debug log. It is added where those tools are
# installed (scripts/install-deps.sh --tests installs them).
find_program(MEROTRON_XVFB_RUN xvfb-run)
find_program(MEROTRON_DBUS_RUN_SESSION dbus-run-session)
find_program(MEROTRON_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(MEROTRON_ORCA orca)
find_program(MEROTRON_OPENBOX openbox)
find_program(MEROTRON_XDOTOOL xdotool)
find_program(MEROTRON_SPEECH_DISPATCHER speech-dispatcher)
set(merotron_screen_reader_found FALSE)
if(MEROTRON_XVFB_RUN AND MEROTRON_DBUS_RUN_SESSION AND MEROTRON_SYSTEM_PYTHON AND MEROTRON_ORCA AND MEROTRON_OPENBOX
   AND MEROTRON_XDOTOOL AND MEROTRON_SPEECH_DISPATCHER AND EXISTS /usr/libexec/at-spi-bus-launcher
   AND EXISTS /usr/lib/speech-dispatcher-modules/sd_espeak-ng)
  set(merotron_screen_reader_found TRUE)
endif()

# merotron_add_screen_reader_check(NAME MODE TARGET): a test NAME that runs
# the check in MODE (window or page) on TARGET (the program, or the site).
function(merotron_add_screen_reader_check name mode target)
  if(NOT merotron_screen_reader_found)
    return()
  endif()
  add_test(NAME ${name}
           COMMAND ${MEROTRON_XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${MEROTRON_DBUS_RUN_SESSION} --
                   ${MEROTRON_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/screen_reader/screen_reader_check.py
                   ${mode} ${target})
  # Keys are spoken about two seconds apart; other tests running beside it
  # would only slow Orca down.
  set_tests_properties(${name} PROPERTIES RUN_SERIAL ON TIMEOUT 300)
endfunction()

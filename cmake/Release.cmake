# SPDX-License-Identifier: GPL-3.0-or-later
# The release history is packaging/linux/changelog, in Debian's format. Its
# newest entry must name the project's version; its date becomes the date of
# the manual pages and of the release in the AppStream metadata.
set(MEROTRON_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../packaging/linux/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MEROTRON_CHANGELOG})
file(READ ${MEROTRON_CHANGELOG} release_changelog)

if(NOT release_changelog MATCHES "^merotron \\(([^)]+)\\)")
  message(FATAL_ERROR "${MEROTRON_CHANGELOG}: the first line names no version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${MEROTRON_CHANGELOG}: the newest entry is ${CMAKE_MATCH_1}, the project is "
                      "${PROJECT_VERSION}; add an entry for this version")
endif()

if(NOT release_changelog MATCHES "\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${MEROTRON_CHANGELOG}: the newest entry has no date")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_month_name ${CMAKE_MATCH_2})
set(release_year ${CMAKE_MATCH_3})
set(release_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND release_months ${release_month_name} release_month)
if(release_month LESS 0)
  message(FATAL_ERROR "${MEROTRON_CHANGELOG}: no month ${release_month_name}")
endif()
math(EXPR release_month "${release_month} + 1")
if(release_month LESS 10)
  set(release_month "0${release_month}")
endif()
if(release_day LESS 10)
  string(REGEX REPLACE "^0?" "0" release_day "${release_day}")
endif()
# YYYY-MM-DD
set(MEROTRON_RELEASE_DATE "${release_year}-${release_month}-${release_day}")

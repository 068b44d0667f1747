# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a manual page: the template with its marker line replaced by the
# generated unit reference section.
# Usage: cmake -DTEMPLATE=<page.in> -DSECTION=<section.roff> -DOUTPUT=<page> -P splice_manual.cmake
set(marker ".\\\" The unit reference is spliced in here.\n")
file(READ "${TEMPLATE}" page)
file(READ "${SECTION}" section)
string(FIND "${page}" "${marker}" at)
if(at LESS 0)
  message(FATAL_ERROR "${TEMPLATE} has no line: ${marker}")
endif()
string(REPLACE "${marker}" "${section}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")

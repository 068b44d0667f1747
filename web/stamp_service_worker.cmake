# SPDX-License-Identifier: GPL-3.0-or-later
# Writes sw.js from its template: the files it keeps with the SHA-256 of
# each, and a version made from their content.
# Run with -DSITE_DIR=... -DTEMPLATE=...
file(GLOB_RECURSE files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(entries "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND entries "  ['./${file}', '${digest}'],\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} text)
string(REPLACE "@SITE_VERSION@" "${version}" text "${text}")
string(REPLACE "@SITE_FILES@" "${entries}" text "${text}")
file(WRITE ${SITE_DIR}/sw.js.tmp "${text}")
file(RENAME ${SITE_DIR}/sw.js.tmp ${SITE_DIR}/sw.js)

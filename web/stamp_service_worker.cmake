# SPDX-License-Identifier: GPL-3.0-or-later
# Writes sw.js from its template: the files it keeps with the SHA-256 of
# each, and a version made from their content; and site.json, the same
# version and files as data, where an older service worker reads what the
# newest version has.
# Run with -DSITE_DIR=... -DTEMPLATE=...
file(GLOB_RECURSE files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM files sw.js site.json)
list(SORT files)
set(digests "")
set(entries "")
set(json_entries "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND entries "  ['./${file}', '${digest}'],\n")
  if(json_entries)
    string(APPEND json_entries ",\n")
  endif()
  string(APPEND json_entries "    [\"./${file}\", \"${digest}\"]")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} text)
string(REPLACE "@SITE_VERSION@" "${version}" text "${text}")
string(REPLACE "@SITE_FILES@" "${entries}" text "${text}")
file(WRITE ${SITE_DIR}/site.json.tmp "{\n  \"version\": \"${version}\",\n  \"files\": [\n${json_entries}\n  ]\n}\n")
file(RENAME ${SITE_DIR}/site.json.tmp ${SITE_DIR}/site.json)
file(WRITE ${SITE_DIR}/sw.js.tmp "${text}")
file(RENAME ${SITE_DIR}/sw.js.tmp ${SITE_DIR}/sw.js)

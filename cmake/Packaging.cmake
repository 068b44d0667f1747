# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built with `cpack -G DEB` in a configured build folder.
# It installs under /usr; the shared-library dependencies are found by
# dpkg-shlibdeps, and what the program loads at run time is named by hand: the
# default font. Qt's own Polish translations (its standard texts, such as the
# input box's context menu) are recommended only: without them those few
# texts are English, and the whole set of Qt's translations is 13 MB for the
# one file used.
set(MEROTRON_PACKAGE_MAINTAINER "Zespół Merotron <kontakt@merotron.invalid>"
    CACHE STRING "Maintainer named in the Debian package, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merotron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MEROTRON_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact converter of old and modern units of measure")
set(CPACK_PACKAGE_DESCRIPTION
    "Merotron converts mass, length, area, volume and temperature between English,\n\
metric, Polish and Russian units, Russian apothecary weights and old road\n\
distances. Every conversion is a fixed chain of double-precision operations,\n\
so the same input always gives the same result. The interface is Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MEROTRON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)

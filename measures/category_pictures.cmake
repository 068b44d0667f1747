# SPDX-License-Identifier: GPL-3.0-or-later
# The categories' pictures, in registry order: window/art/<name>.svg each.
# The one list of them, read by the build (the window's artwork, the page's
# pictures, the start-up floor) and, through the header generated from it,
# by the registry rows in measures/category.cpp, which take their pictures
# from it in this order; a registry with another number of rows does not
# compile. CMake cannot run the registry's code when it cross-compiles, so
# the list the build needs at configure time lives here, as data.
set(MEROTRON_CATEGORY_PICTURES mass length area volume temperature)

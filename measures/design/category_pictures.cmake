# SPDX-License-Identifier: GPL-3.0-or-later
# The categories' pictures, in registry order: window/art/<name>.svg each.
# The build needs the list when it configures (the window's artwork, the
# page's pictures, the start-up floor), and CMake cannot run the registry's
# code when it cross-compiles, so the list lives here as data;
# Registry.PicturesAreTheBuildsList holds each row's picture against it.
set(MEROTRON_CATEGORY_PICTURES mass length area volume temperature)

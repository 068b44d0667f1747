# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "speech": in the root of "web", what Orca says of
# the page, with the packages that the screen reader check adds to the
# page's. The window's check is part of scripts/test.sh (step "test").
add_step speech web-root
step_speech() {
  measure "what Orca says of the page" scripts/pristine/in-root/screen-reader-heard.sh
}

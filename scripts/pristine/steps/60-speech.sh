# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "speech": what Orca says of the window and of the
# page, the two checks that scripts/test.sh and scripts/web-build.sh run,
# once more on their own in the same root, timed.
add_step speech test-root
step_speech() {
  measure "what Orca says" scripts/pristine/in-root/screen-reader-heard.sh
}

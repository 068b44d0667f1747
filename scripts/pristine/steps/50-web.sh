# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "web": scripts/web-build.sh, then the page served
# from the root converting a number in Chromium.
add_step web test-root
step_web() {
  measure "scripts/web-build.sh" scripts/web-build.sh
  measure "the page in Chromium" scripts/pristine/in-root/page-served.sh
}

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "web": scripts/web-build.sh in a root of its own,
# so that what it installs is what a fresh Debian 12 needs for it (the
# README's figures), then the page served from the root converting a number
# in Chromium.
add_step web web-root
step_web() {
  measure "scripts/web-build.sh" scripts/web-build.sh
  measure "the page in Chromium" scripts/pristine/in-root/page-served.sh
}

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "package": scripts/package.sh, then the .deb
# installed with apt, started from its menu entry's Exec, and removed with
# nothing left.
add_step package test-root
step_package() {
  measure "scripts/package.sh" scripts/package.sh
  measure "apt install ./merotron.deb" scripts/pristine/in-root/package-install.sh
  window_check "merotron from the menu entry" scripts/pristine/in-root/menu-entry.sh
  measure "sudo apt remove merotron" scripts/pristine/in-root/package-remove.sh
}

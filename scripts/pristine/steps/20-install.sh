# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "install": after the run step's build (or a build
# of its own without it), `cmake --install build --prefix ~/.local` and the
# README's removal command, which must leave no file behind.
add_step install run-root
step_install() {
  wants run || (as_user 'scripts/install-deps.sh && scripts/build.sh --no-tests')
  measure "cmake --install ~/.local" scripts/pristine/in-root/install-and-remove.sh
}

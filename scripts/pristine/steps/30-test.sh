# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "test": scripts/test.sh in a second root, every
# test run and passed.
add_step test test-root
step_test() {
  measure "scripts/test.sh" scripts/pristine/in-root/test-suite-whole.sh
}

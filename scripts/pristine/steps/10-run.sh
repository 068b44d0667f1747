# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pristine check's step "run": scripts/run.sh in a root of its own. Its
# window is found on the X server it starts, the PID it prints ends it, and
# it must leave nothing running.
add_step run run-root
step_run() {
  window_check "scripts/run.sh" scripts/pristine/in-root/run-leaves-nothing.sh
  if grep -E '^left running:' "$(log_of scripts/run.sh)"; then
    echo "== scripts/run.sh FAILED: left processes running" >&2
    exit 1
  fi
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs what the README and docs/DEVELOPING.md tell a new user to run, on a
# fresh clone of the commit under test, in pristine Debian 12 roots made with
# mmdebstrap (variant apt, plus git, sudo and ca-certificates), as an
# unprivileged user with sudo. The roots get only the Debian 12 entries of
# this machine's apt sources, and the certificates this machine trusts.
# Steps, each in this order (one file each in scripts/pristine/steps/):
#   run      scripts/run.sh in a root of its own: its window is found on the
#            X server it starts, and the PID it prints ends it
#   install  then `cmake --install build --prefix ~/.local` and the README's
#            removal command, which must leave no file behind
#   test     scripts/test.sh in a second root
#   package  then scripts/package.sh, the .deb installed with apt, started
#            from its menu entry's Exec, and removed with nothing left
#   web      scripts/web-build.sh in a third root, and the page served from
#            the root converting a number in Chromium
#   speech   then, in that root, what Orca says of the page: the screen
#            reader's packages installed and the page's check run
# For each step it prints the packages, the download and the disk size that
# the step installed, and the time it took; where the README gives a
# command's figures, it prints whether the README says what it measured. Every root, mount and process it
# made is gone when it ends, whether the steps passed or not.
# Usage: scripts/pristine-check.sh [step...]  (default: every step; as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

# Each file in scripts/pristine/steps/, in the order of their names, adds
# one step with add_step NAME ROOT and defines step_NAME, which runs it with
# measure and window_check (scripts/pristine/measure.sh). The steps of one
# root share it, in that order: a root is made fresh for the first step
# that runs in it.
all_steps=()
step_roots=()
add_step() {
  all_steps+=("$1")
  step_roots+=("$2")
}
for step_file in scripts/pristine/steps/*.sh; do
  # shellcheck source=/dev/null # each step's file, found by the loop
  source "$step_file"
done
# shellcheck source=SCRIPTDIR/pristine/measure.sh
source scripts/pristine/measure.sh

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=("${all_steps[@]}")
for step in "${steps[@]}"; do
  [[ " ${all_steps[*]} " == *" $step "* ]] || { echo "unknown step: $step (steps: ${all_steps[*]})" >&2; exit 2; }
done
wants() { [[ " ${steps[*]} " == *" $1 "* ]]; }

if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
start_roots

current_root=""
for i in "${!all_steps[@]}"; do
  wants "${all_steps[$i]}" || continue
  if [ "${step_roots[$i]}" != "$current_root" ]; then
    [ -z "$current_root" ] || drop_root
    current_root="${step_roots[$i]}"
    new_root "$current_root"
  fi
  "step_${all_steps[$i]}"
done

echo "== pristine check passed: ${steps[*]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user: scripts/test.sh, which must pass with
# every test run. The suite leaves out the tests whose tools are missing;
# the ones named here must be among those that ran.
set -euo pipefail
log="$(mktemp)"
if ! scripts/test.sh 2>&1 | tee "$log"; then
  exit 1
fi
if grep -A 20 "The following tests did not run" "$log"; then
  exit 1
fi
listed="$(ctest --test-dir build -N)"
for name in real_keys_check accessibility_check screen_reader_window_check desktop_entry_valid appstream_metadata_valid debian_package_lint; do
  grep -qw "$name" <<<"$listed" || { echo "the suite did not run $name"; exit 1; }
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after scripts/test.sh and
# scripts/web-build.sh: what Orca says of the window and of the page, each
# check run once more on its own, so that its time is the step's. A check
# that the suite left out for want of Orca or its companions is an error
# here. Run alone, it runs the two commands first.
set -euo pipefail
[ -d build ] || scripts/test.sh
[ -d build-web ] || scripts/web-build.sh
ctest --test-dir build -R '^screen_reader_window_check$' --no-tests=error --output-on-failure
ctest --test-dir build-web -R '^web_screen_reader_check$' --no-tests=error --output-on-failure

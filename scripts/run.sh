#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing for building and running (not the test tools),
# builds the program without its tests, and starts it. Without a display it
# runs under a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --no-tests
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/window/merotron
else
  echo "No display: starting under xvfb-run, where no window can be seen; Ctrl+C here ends it."
  exec xvfb-run -a build/window/merotron
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing for building and running (not the test tools),
# builds the program without its tests, and starts it. Without a display it
# runs under a virtual X server (xvfb-run). It prints the program's process
# ID, so that this one program can be ended from another terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --no-tests
# Each branch prints the PID of the shell that then becomes the program.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Merotron runs as process $$: close its window, press Ctrl+C here, or run kill $$."
  exec build/window/merotron
else
  echo "No display: starting under xvfb-run, where no window can be seen."
  exec xvfb-run -a sh -c 'echo "Merotron runs as process $$: press Ctrl+C here, or run kill $$."; exec build/window/merotron'
fi

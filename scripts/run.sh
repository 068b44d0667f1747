#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and starts Merotron. Without a display it
# runs under a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/window/merotron
else
  echo "No display: starting under xvfb-run."
  exec xvfb-run -a build/window/merotron
fi

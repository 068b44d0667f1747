#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of every category, each system on each side, results, the
# open menus and lists, and the About dialog, under a virtual X server: once at
# the default font and once at 1.25 times it, for checking by eye that no text
# is clipped. docs/merotron.png is scale-1.0/masa-wynik.png from here.
# Usage: scripts/screenshots.sh [output folder]  (default /tmp/merotron-screens)
set -euo pipefail
out="$(realpath -m "${1:-/tmp/merotron-screens}")"
cd "$(dirname "$0")/.."

# Installs what is missing, the virtual X server (xvfb, xauth) among it.
scripts/install-deps.sh

cmake -S . -B build-screens -G Ninja -DMEROTRON_BUILD_SCREENS=ON
cmake --build build-screens -j "$(nproc)" --target merotron_screens

for factor in 1.0 1.25; do
  rm -rf "$out/scale-$factor"
  echo "== font × $factor: $out/scale-$factor"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    build-screens/tests/screens/merotron_screens "$out/scale-$factor" "$factor"
done

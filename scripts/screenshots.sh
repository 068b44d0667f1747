#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of every category, each system on each side, results, the
# open menus and lists, and the About dialog, under a virtual X server: at the
# display scales 1, 1.25, 1.5 and 2, each in light and in dark colours, and at
# 1.25 times the default font, for checking by eye that the pictures are sharp,
# the separators even, the focus shown and no text clipped.
# docs/merotron.png is display-1-light/masa-wynik.png from here.
# Usage: scripts/screenshots.sh [output folder]  (default /tmp/merotron-screens)
set -euo pipefail
out="$(realpath -m "${1:-/tmp/merotron-screens}")"
cd "$(dirname "$0")/.."

# Installs what is missing, the virtual X server (xvfb, xauth) among it.
scripts/install-deps.sh --tests

cmake --preset screenshots
cmake --build --preset screenshots -j "$(nproc)"

# shoot FOLDER DISPLAY_SCALE FONT_FACTOR COLOURS
shoot() {
  rm -rf "${out:?}/$1"
  echo "== display × $2, font × $3, $4 colours: $out/$1"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2" xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
    build-screens/tests/screens/merotron_screens "$out/$1" "$3" "$4"
}

for scale in 1 1.25 1.5 2; do
  for colours in light dark; do
    shoot "display-$scale-$colours" "$scale" 1.0 "$colours"
  done
done
shoot font-1.25 1 1.25 light

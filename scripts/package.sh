#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-package/ and checks it: installs it with
# apt-get, starts the installed program once on the offscreen platform, and
# removes the package again.
# Usage: scripts/package.sh  (as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DMEROTRON_BUILD_TESTS=OFF
cmake --build build-package -j "$(nproc)"
rm -f build-package/merotron_*.deb
(cd build-package && cpack -G DEB)

debs=(build-package/merotron_*.deb)
deb="${debs[0]}"
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' merotron 2>/dev/null | grep -q "install ok installed"; then
  echo "merotron is installed already; not checking the package over it" >&2
  exit 1
fi
trap '$sudo apt-get remove -y -q merotron >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "./$deb"
QT_QPA_PLATFORM=offscreen MEROTRON_EXIT_AFTER_SHOW=1 timeout 30 /usr/bin/merotron
echo "== the installed program started and ended"

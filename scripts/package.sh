#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-package/ with Debian's own compiler and
# linker hardening, lints it (any lintian error or warning fails), installs it
# with apt-get, checks what it installed (both manual pages, the AppStream
# metadata, the desktop entry, merotron-convert with its manual pages and
# completion), starts the installed program once on the offscreen platform,
# and removes the package again.
# Usage: scripts/package.sh  (as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests

# The package preset takes its compiler and linker flags from these.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CPPFLAGS CXXFLAGS LDFLAGS
cmake --preset package
cmake --build --preset package -j "$(nproc)"
rm -f build-package/merotron_*.deb
(cd build-package && cpack -G DEB)

debs=(build-package/merotron_*.deb)
deb="${debs[0]}"
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "== lintian"
lintian --display-info --fail-on error,warning "$deb"
echo "== lintian reports no error and no warning"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' merotron 2>/dev/null | grep -q "install ok installed"; then
  echo "merotron is installed already; not checking the package over it" >&2
  exit 1
fi
trap '$sudo apt-get -o DPkg::Lock::Timeout=600 remove -y -q merotron >/dev/null' EXIT
$sudo env DEBIAN_FRONTEND=noninteractive \
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "./$deb"

echo "== what the package installed"
man -w merotron
LC_ALL=C.UTF-8 man -L pl -w merotron | grep -q '/pl/' || { echo "no Polish manual page" >&2; exit 1; }
LC_ALL=C.UTF-8 MANWIDTH=80 man -L pl merotron | grep -q '^JEDNOSTKI' || { echo "no unit reference in the Polish manual page" >&2; exit 1; }
LC_ALL=C.UTF-8 MANWIDTH=80 man -L C merotron | grep -q '^UNITS' || { echo "no unit reference in the English manual page" >&2; exit 1; }
appstreamcli validate --no-net /usr/share/metainfo/*merotron*.metainfo.xml
desktop-file-validate /usr/share/applications/merotron.desktop

man -w merotron-convert
LC_ALL=C.UTF-8 man -L pl -w merotron-convert | grep -q '/pl/' || { echo "no Polish manual page of merotron-convert" >&2; exit 1; }
[ -f /usr/share/bash-completion/completions/merotron-convert ] || { echo "no bash completion of merotron-convert" >&2; exit 1; }
[ "$(/usr/bin/merotron-convert --separator=. polskie:funty metryczne:kilogramy 5)" = "2.02752" ] ||
  { echo "the installed merotron-convert does not convert" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen MEROTRON_EXIT_AFTER_SHOW=1 timeout 30 /usr/bin/merotron
echo "== the installed program started and ended"

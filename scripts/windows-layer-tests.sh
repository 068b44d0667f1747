#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles the Windows layer of the About dialog (registry, file test,
# program start) and its tests with mingw-w64, and runs them under wine
# through ctest. Installs what it needs from Debian's packages (as root, or
# through sudo). Builds in build-about-win/ unless BUILD_DIR says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build googletest g++-mingw-w64-x86-64 wine wine64)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
  $sudo env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

build="$(realpath -m "${BUILD_DIR:-build-about-win}")"
cmake -S scripts/windows-layer -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/windows-mingw-toolchain.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

# A wine prefix of the build's own, so that no user's prefix is touched and
# the test keys never outlive the build folder.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot --init >/dev/null 2>&1
  # Let the new prefix's registry settle before any test writes to it.
  wineserver --wait
fi
wineserver --persistent=60 &
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT

# One at a time: the tests share the prefix's registry and one wineserver.
ctest --test-dir "$build" --output-on-failure

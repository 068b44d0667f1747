#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build. Installs what it needs from Debian's packages (as root,
# or through sudo), then:
#   1. builds a static Qt for 64-bit Windows from Debian's qt6-base source,
#      once, and keeps it in ~/.cache/merotron/ (scripts/windows-qt.sh);
#   2. cross-compiles merotron.exe and the tests against it with mingw-w64;
#   3. runs every test that can run on Windows under wine;
#   4. builds the installer with makensis and checks it under wine on a
#      virtual X server (scripts/windows-installer-check.sh).
# Builds in build-windows/ unless BUILD_DIR says otherwise, with MEROTRON_JOBS
# parallel jobs (default: all processors); the installer is
# build-windows/merotron-<version>-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
timings=()
phase_started=$SECONDS
phase_done() {
  timings+=("$(printf '%-28s %5d s' "$1" $((SECONDS - phase_started)))")
  phase_started=$SECONDS
}

scripts/install-deps.sh --tests g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis \
  dpkg-dev perl python3 xz-utils xclip locales netpbm
phase_done "packages"

# What the windows preset builds against: the static Qt, and the host Qt's
# tools under /usr.
MEROTRON_WINDOWS_QT="$(scripts/windows-qt.sh | tail -n 1)"
MEROTRON_QT_HOST_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
export MEROTRON_WINDOWS_QT MEROTRON_QT_HOST_CMAKE_DIR
phase_done "static Qt for Windows"

build="$(realpath -m "${BUILD_DIR:-build-windows}")"
jobs="${MEROTRON_JOBS:-$(nproc)}"
# Every wine call of the build, its tests and its installer check runs in a
# prefix inside the build folder, from the first (the unit reference, written
# at build time): no user's prefix is touched, two builds at once never meet,
# and the keys that the tests write never outlive the build folder. The
# toolchain's emulator (cmake/windows-run.sh) is given the same one.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# No .NET or browser engine to install, and no entries in the Linux desktop's menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cmake --preset windows -B "$build"
cmake --build "$build" -j "$jobs"
phase_done "merotron.exe and the tests"

cmake/windows-run.sh "$WINEPREFIX"
# Started before ctest, so that it does not hold ctest's output pipe open.
wineserver --persistent=60
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
# One program first, which starts the prefix's services: the rare test
# program that ended before its main, with no output, was always among the
# first programs of a new wineserver.
cmake/windows-run.sh "$WINEPREFIX" cmd /c exit >/dev/null
ctest --test-dir "$build" --output-on-failure -j "$jobs"
wineserver --kill >/dev/null 2>&1 || true
phase_done "tests under wine"

cmake --build "$build" --target merotron_installer
installer="$build/merotron-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-setup.exe"
phase_done "installer"

# The same installer labelled one version older and one newer, to upgrade
# from and to be refused, and the tool that changes the regional settings.
cmake --build "$build" --target merotron_check_installers
scripts/windows-installer-check.sh --build "$build"
phase_done "installer check under wine"

echo "== Windows build done in $((SECONDS - started)) s"
printf '%s\n' "${timings[@]}"
stripped="$build/packaging/windows/installer/merotron.exe"
echo "merotron.exe (stripped): $(stat -c %s "$stripped") bytes"
echo "installer: $installer, $(stat -c %s "$installer") bytes"

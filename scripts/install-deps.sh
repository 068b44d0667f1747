#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages what building and running need, and with
# --tests what the tests, the package checks and the other scripts need too;
# with --web, only what the page's build and its tests need; with --speech,
# only what the screen reader check needs.
# Usage: scripts/install-deps.sh [--tests | --web | --speech] [extra packages...]  (as root, or through sudo)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n librsvg2-bin
  fonts-dejavu-core xvfb xauth
)
# The tests' tools: GoogleTest (also built from its sources for Windows and
# the page), real X keys (xdotool), the package, desktop entry and metadata
# checks, and the accessibility tree over AT-SPI on a session bus of its own
# (dbus-run-session comes with dbus-daemon). AT-SPI's settings service asks
# for a session bus package: dbus-x11 is that one, or apt would choose
# dbus-user-session, and with it systemd.
test_packages=(
  libgtest-dev googletest
  xdotool desktop-file-utils dpkg-dev lintian appstream
  at-spi2-core dbus-daemon dbus-x11 python3-gi gir1.2-atspi-2.0
)
# What a blind user hears, in the window and on the page: Debian's screen
# reader, Orca, speaking through speech-dispatcher and eSpeak NG, under a
# window manager (openbox), on a virtual X server with the accessibility bus
# and real keys (the companions, which the lists above have too). Part of
# --tests; --speech installs them alone, where the page was built.
speech_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng openbox)
speech_companions=(xvfb xauth xdotool at-spi2-core dbus-daemon dbus-x11 python3-gi)
# The page (scripts/web-build.sh): the core for WebAssembly with clang-22,
# GoogleTest's sources for its tests, the icons' converter, esbuild,
# Chromium with the font the page names, and python3 to serve the folder as
# the README shows. Node and npm are the script's own to install: a machine
# may have node from elsewhere.
web_packages=(
  cmake ninja-build googletest librsvg2-bin
  clang-22 lld-22 llvm-22 libc++-22-dev-wasm32 libc++abi-22-dev-wasm32 libclang-rt-22-dev-wasm32 wasi-libc
  esbuild chromium fonts-dejavu-core python3
)
if [ "${1:-}" = "--tests" ]; then
  shift
  packages+=("${test_packages[@]}" "${speech_packages[@]}")
elif [ "${1:-}" = "--web" ]; then
  shift
  packages=("${web_packages[@]}")
elif [ "${1:-}" = "--speech" ]; then
  shift
  packages=("${speech_packages[@]}" "${speech_companions[@]}")
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q
$sudo env DEBIAN_FRONTEND=noninteractive \
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"

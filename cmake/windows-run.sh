#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine, for the build's own steps, ctest and the
# test discovery of a Windows build (the toolchain's emulator, given the
# build's wine prefix by the top-level CMakeLists.txt). Every call uses that
# prefix, never the user's: two builds at once, or a build beside the
# user's own wine, never meet. The first call creates it, one caller at a
# time. The program's output passes through a file: a pipe stays open for
# seconds after the program has ended, held by wine's console host, and
# every test would wait for it.
# With --terminal the program runs on a pseudo-terminal of its own (script),
# as a console program started from a terminal: wine then gives it a console
# whose screen buffer it can read back; the terminal's stream is not kept.
# Usage: windows-run.sh WINE_PREFIX [--terminal] PROGRAM.exe [ARGUMENTS...]
#        windows-run.sh WINE_PREFIX   (only creates the prefix)
set -u
prefix="$1"
shift
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No .NET or browser engine to install, and no entries in the Linux desktop's menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir -p "$(dirname "$prefix")"
{
  flock 9
  if [ ! -f "$prefix/.merotron-ready" ]; then
    wine wineboot --init >/dev/null 2>&1
    # Let the new prefix's registry settle before any test writes to it.
    wineserver --wait
    touch "$prefix/.merotron-ready"
  fi
} 9>"$prefix.lock"
[ $# -gt 0 ] || exit 0
if [ "$1" = --terminal ]; then
  shift
  SHELL=/bin/bash script -qec "$(printf '%q ' wine "$@")" /dev/null </dev/null >/dev/null
  exit
fi

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
wine "$@" <"/dev/null" >"$output" 2>&1
status=$?
cat "$output"
exit "$status"

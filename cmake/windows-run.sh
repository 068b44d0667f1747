#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine, for ctest and the test discovery of a
# Windows build (the toolchain's emulator). The program's output passes
# through a file: a pipe stays open for seconds after the program has ended,
# held by wine's console host, and every test would wait for it.
# Usage: windows-run.sh PROGRAM.exe [ARGUMENTS...]
set -u
output="$(mktemp)"
trap 'rm -f "$output"' EXIT
wine "$@" <"/dev/null" >"$output" 2>&1
status=$?
cat "$output"
exit "$status"

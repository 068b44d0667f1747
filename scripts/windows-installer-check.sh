#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer end to end under wine, on a virtual X server
# (Xvfb), in a new wine prefix of its own with a Polish locale, one scenario
# after another (scripts/windows-installer-check/scenarios/, in the order of
# their numbers):
#   01 a silent install for all users puts the program, its licence texts,
#      the Start-menu entry and the Add/Remove Programs entry in place;
#   02 the installed program starts, and real key events (xdotool) convert
#      5 "funty" to 2,02752, and to 2.02752 once the regional settings change
#      while it runs;
#   03 while it runs, an upgrade and an uninstall end with exit code 3 and
#      change no file, Start-menu entry or registry value;
#   04 "System Info..." shows the message while the registry names no tool,
#      and leaving through the menu asks first;
#   05 an upgrade replaces the files in place, the same version repairs
#      them, an older one is refused with exit code 4 and changes nothing;
#   06 an upgrade or uninstall that cannot write or move a file ends with
#      exit code 2 and changes nothing;
#   07 "System Info..." starts the marker program once the registry's PATH
#      value names it;
#   08 with its window, the installer asks to close the running program:
#      Cancel ends it with exit code 3, Retry goes on once it is closed;
#   09 a newer version replaces the installed one;
#   10 the registered quiet uninstall command (QuietUninstallString) waits
#      and ends with the real outcome, and within seconds leaves no file (its
#      own uninstall.exe included), Start-menu entry or registry key;
#   11 an install for the current user only writes nothing under HKLM or
#      Program Files, and its uninstall leaves nothing either;
#   12 an install into a folder with spaces and Polish letters, whose parent
#      the installer creates, is removed with that parent;
#   13 a user's file of one of the program's names stops an install before it
#      changes anything (exit code 2; with the window, a Polish message on
#      the folder page); a user's other files, and folders that were there
#      before, outlive an install and an uninstall;
#   14 with the entry's registry key unwritable, an install and an upgrade end
#      with exit code 2 and change nothing (no folder, no shortcut);
#   15 the quiet uninstall command ends with 3 beside the running program and
#      changes nothing, and with 0 once it is closed;
#   16 folders that a killed new install created before its journal began
#      are the next install's, and go with its uninstall;
#   17 installs, upgrades and uninstalls killed at random instants leave a
#      complete merotron.exe (or, for a new install or an uninstall, none),
#      and the next run finishes or undoes the interrupted one;
#   18 while merotron-convert.exe runs, an uninstall, a repair and an upgrade
#      end with exit code 3 and change nothing; with its window, the
#      installer asks to close merotron-convert by its name;
#   19 a /D= folder path too long for Windows' 260 characters (the working
#      copies' included) ends with exit code 2 and changes nothing; the
#      longest that fits works;
#   20 the uninstaller's finishing copy killed at random instants: the next
#      run finishes the committed uninstall and leaves nothing.
# After every uninstall the temporary folder holds no finishing copy.
# The prefix, the display and the kill harness are in
# scripts/windows-installer-check/ (prefix.sh, display.sh, kills.sh).
# Named scenarios run alone, in the order of their numbers, each first
# making the installation and the program's state it starts from.
# Usage: windows-installer-check.sh INSTALLER.exe OLDER.exe NEWER.exe MARKER.exe
#        SET_DECIMAL_SEPARATOR.exe DENY_REGISTRY_WRITES.exe WINDOW_TEXTS.exe
#        WINE_DESKTOP.exe WORK_FOLDER [SCENARIO...]
#    or: windows-installer-check.sh --build BUILD_FOLDER [SCENARIO...]
#        (the installers and helpers of a Windows build folder, checked in
#        BUILD_FOLDER/installer-check)
# OLDER and NEWER are the same installer labelled one version older and newer.
# A SCENARIO is named by its number, its name, or both: 10, quiet-uninstall,
# 10-quiet-uninstall.
set -euo pipefail
parts="$(dirname "$0")/windows-installer-check"
# shellcheck source=SCRIPTDIR/windows-installer-check/prefix.sh
source "$parts/prefix.sh"
# shellcheck source=SCRIPTDIR/windows-installer-check/display.sh
source "$parts/display.sh"
# shellcheck source=SCRIPTDIR/windows-installer-check/kills.sh
source "$parts/kills.sh"

if [ "${1:-}" = --build ]; then
  build="$(realpath "$2")"
  shift 2
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  older=("$build"/installer-check-versions/older/merotron-*-setup.exe)
  newer=("$build"/installer-check-versions/newer/merotron-*-setup.exe)
  marker="$(find "$build/tests" -name sysinfo_marker.exe | head -n 1)"
  set -- "$build/merotron-$version-setup.exe" "${older[0]}" "${newer[0]}" "$marker" \
    "$build/tests/windows/set_decimal_separator.exe" "$build/tests/windows/deny_registry_writes.exe" \
    "$build/tests/windows/window_texts.exe" "$build/tests/windows/wine_desktop.exe" "$build/installer-check" "$@"
fi
[ $# -ge 9 ] || { sed -n 's/^# \(Usage: \|   or: \|       \)/\1/p' "$0" | head -n 6 >&2; exit 2; }

all_scenarios=("$parts"/scenarios/*.sh)
chosen=()
for name in "${@:10}"; do
  found=""
  for scenario in "${all_scenarios[@]}"; do
    file="$(basename "$scenario" .sh)"
    if [ "$name" = "$file" ] || [ "$name" = "${file%%-*}" ] || [ "$name" = "${file#*-}" ]; then
      found="$scenario"
    fi
  done
  [ -n "$found" ] || { echo "no scenario $name; the scenarios: $(cd "$parts/scenarios" && ls)" >&2; exit 2; }
  chosen+=("$found")
done
if [ ${#chosen[@]} -eq 0 ]; then
  chosen=("${all_scenarios[@]}")
else
  mapfile -t chosen < <(printf '%s\n' "${chosen[@]}" | sort -u)
fi

start_check "${@:1:9}"
start_display
trap 'end_prefix; end_display' EXIT
start_prefix
for scenario in "${chosen[@]}"; do
  echo "installer check: $(basename "$scenario" .sh)"
  # shellcheck source=/dev/null # each scenario's file, found above
  source "$scenario"
done

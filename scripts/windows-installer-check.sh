#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer end to end under wine, on a virtual X server
# (Xvfb), in a new wine prefix of its own with a Polish locale:
#   - the silent install puts the program, its licence texts, the Start-menu
#     entry and the Add/Remove Programs entry in place;
#   - the installed program starts, and real key events (xdotool) convert
#     5 "funty" to 2,02752;
#   - "System Info..." shows the message while the registry names no tool,
#     and starts the marker program once the registry's PATH value names it;
#   - the silent uninstall leaves no file, Start-menu entry or registry key.
# Texts are read from the clipboard: Qt's text boxes and message boxes copy
# theirs with Ctrl+C, and wine hands the clipboard to X.
# Usage: windows-installer-check.sh INSTALLER.exe MARKER.exe WORK_FOLDER
set -euo pipefail

installer="$(realpath "$1")"
marker_program="$(realpath "$2")"
work="$(realpath -m "$3")"

fail() {
  echo "installer check: FAILED: $*" >&2
  exit 1
}
pass() { echo "installer check: ok: $*"; }

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No .NET or browser engine to install, and no entries in the Linux desktop's menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes the Windows locale from these: Polish, with its decimal comma.
# (The shell itself may not have that locale, and need not.)
{ export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8; } 2>/dev/null

# A display of our own, on the first free number.
exec 8>"$work/display"
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
cleanup() {
  wineserver --kill >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

wine wineboot --init >/dev/null 2>&1
wineserver --wait
# Wine's own fonts, Tahoma among them: the Windows desktop font.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

drive_c="$WINEPREFIX/drive_c"
# What the prefix holds before the install, less the folders of temporary files.
snapshot() {
  (cd "$drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o -print | sort)
}
snapshot >"$work/files-before"

wine "$installer" /S
wineserver --wait

install_dir="$drive_c/Program Files/Merotron"
start_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Merotron.lnk"
for file in merotron.exe uninstall.exe LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt; do
  [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
[ -f "$start_entry" ] || fail "no Start-menu entry Merotron"
pass "installed under Program Files with the licence texts and a Start-menu entry"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron'
wine reg query "$uninstall_key" >"$work/uninstall-key" 2>&1 || fail "no uninstall entry"
# reg writes in the console's code page, Polish DOS here.
iconv -f CP852 -t UTF-8 <"$work/uninstall-key" | tr -d '\r' >"$work/uninstall-key.txt"
entry() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" "$work/uninstall-key.txt"; }
[ "$(entry DisplayName)" = "Merotron" ] || fail "DisplayName: $(entry DisplayName)"
[ "$(entry DisplayVersion)" = "1.0.1" ] || fail "DisplayVersion: $(entry DisplayVersion)"
[ -n "$(entry Publisher)" ] || fail "no Publisher"
entry DisplayIcon | grep -q 'merotron.exe' || fail "DisplayIcon: $(entry DisplayIcon)"
entry UninstallString | grep -q 'uninstall.exe' || fail "UninstallString: $(entry UninstallString)"
size=$(($(entry EstimatedSize)))
[ "$size" -gt 1000 ] || fail "EstimatedSize: $size KiB"
pass "registered in Add/Remove Programs: $(entry DisplayName) $(entry DisplayVersion), $(entry Publisher), $size KiB"

# The marker program stands in for the system-information tool; it writes
# how it was started once the release file exists.
check_dir="$drive_c/installer-check"
mkdir -p "$check_dir"
cp "$marker_program" "$check_dir/sysinfo_marker.exe"
touch "$check_dir/release"
export MEROTRON_MARKER_FILE='C:\installer-check\marker.txt'
export MEROTRON_MARKER_RELEASE='C:\installer-check\release'

window_named() {
  timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.5
}
clipboard() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
# Copies the text of whatever has the focus until the clipboard matches the
# pattern (the program may take a moment), and prints what it holds.
copied_matching() {
  local text=""
  for _ in $(seq 10); do
    keys ctrl+c
    text="$(clipboard)"
    # shellcheck disable=SC2053 # the pattern is meant to match as a pattern
    if [[ "$text" == $1 ]]; then
      printf '%s' "$text"
      return 0
    fi
  done
  printf '%s' "$text"
  return 1
}
start_program() {
  wine 'C:\Program Files\Merotron\merotron.exe' >>"$work/merotron.log" 2>&1 &
  program_pid=$!
  main_window="$(window_named '^Merotron - masa$')" || true
  [ -n "$main_window" ] || fail "the installed program shows no window \"Merotron - masa\""
  xdotool windowfocus --sync "$main_window"
  sleep 1
}

start_program
pass "the installed program started"

# The window starts with the focus on the source system list; Tab goes on
# to the selected unit ("funty"), the input box and the result.
keys Tab Tab 5 Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "5 funty gave \"$result\", not 2,02752"
pass "real keys: 5 funty = $result kg"

keys F1
[ -n "$(window_named '^O Merotron$')" ] || fail "F1 opened no About dialog"
keys alt+s
# The message has no title of its own: it shows the program's name.
[ -n "$(window_named '^Merotron$')" ] || fail "System Info without a registry value showed no message"
message="$(copied_matching '*System Information Is Unavailable At This Time*')" ||
  fail "System Info without a registry value showed: $message"
keys Return
[ ! -e "$check_dir/marker.txt" ] || fail "something was started without a registry value"
pass "System Info with an empty registry: the message"

# Escape closes the dialog; leaving through the menu asks first, in Polish.
keys Escape
sleep 1
keys alt+p
keys w
# (xdotool matches window names as bytes of the C locale: "Potwierdź" by its ASCII part.)
[ -n "$(window_named '^Potwierd')" ] || fail "Plik, Wyjście asked nothing"
question="$(copied_matching '*Wyjść?*Tak*Nie*')" || fail "leaving asked: $question"
# Tak is the default button.
keys Return
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "Tak did not end the program"
pass "leaving asks \"Wyjść?\" (Tak, Nie), and Tak ends the program"

wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
  /d 'C:\installer-check\sysinfo_marker.exe' /f >/dev/null 2>&1
start_program
keys F1
[ -n "$(window_named '^O Merotron$')" ] || fail "F1 opened no About dialog"
keys alt+s
for _ in $(seq 100); do
  [ -e "$check_dir/marker.txt" ] && break
  sleep 0.2
done
[ -e "$check_dir/marker.txt" ] || fail "System Info did not start the program named by PATH"
started="$(tr -d '\r' <"$check_dir/marker.txt")"
[ "$started" = $'C:\\installer-check\\sysinfo_marker.exe\nnormal' ] || fail "the marker reports: $started"
pass "System Info started the program named by the registry, in a normal window"
# The started program took the focus, which wine gives back to no window
# without a window manager: the program is ended from outside.
kill "$program_pid"
wineserver --wait
wine reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null 2>&1

rm -rf "$check_dir"
wine "C:\\Program Files\\Merotron\\uninstall.exe" /S
wineserver --wait
snapshot >"$work/files-after"
if ! diff "$work/files-before" "$work/files-after" >"$work/files-left"; then
  fail "the uninstall left files behind or took some away: $(cat "$work/files-left")"
fi
if grep -il merotron "$WINEPREFIX"/*.reg; then
  fail "the uninstall left registry entries naming Merotron: $(grep -i merotron "$WINEPREFIX"/*.reg)"
fi
pass "the uninstall left no file, Start-menu entry or registry key behind"

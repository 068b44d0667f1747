#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer end to end under wine, on a virtual X server
# (Xvfb), in a new wine prefix of its own with a Polish locale:
#   - a silent install for all users puts the program, its licence texts, the
#     Start-menu entry and the Add/Remove Programs entry in place;
#   - the installed program starts, and real key events (xdotool) convert
#     5 "funty" to 2,02752, and to 2.02752 once the regional settings change
#     while it runs;
#   - while it runs, an upgrade and an uninstall end with exit code 3 and
#     change no file, Start-menu entry or registry value;
#   - "System Info..." shows the message while the registry names no tool,
#     and starts the marker program once the registry's PATH value names it;
#   - an upgrade replaces the files in place, the same version repairs them,
#     an older one is refused with exit code 4 and changes nothing;
#   - an upgrade or uninstall that cannot write or move a file ends with
#     exit code 2 and changes nothing;
#   - with its window, the installer asks to close the running program:
#     Cancel ends it with exit code 3, Retry goes on once it is closed;
#   - the registered quiet uninstall command (QuietUninstallString) waits and
#     ends with the real outcome, and within seconds leaves no file (its own
#     uninstall.exe included), Start-menu entry or registry key;
#   - an install for the current user only writes nothing under HKLM or
#     Program Files, and its uninstall leaves nothing either;
#   - an install into a folder with spaces and Polish letters, whose parent
#     the installer creates, is removed with that parent;
#   - a user's file of one of the program's names stops an install before it
#     changes anything (exit code 2; with the window, a Polish message on
#     the folder page); a user's other files, and folders that
#     were there before, outlive an install and an uninstall;
#   - with the entry's registry key unwritable, an install and an upgrade end
#     with exit code 2 and change nothing (no folder, no shortcut);
#   - the quiet uninstall command ends with 3 beside the running program and
#     changes nothing, and with 0 once it is closed;
#   - installs, upgrades and uninstalls killed at random instants leave a
#     complete merotron.exe (or, for a new install or an uninstall, none),
#     and the next run finishes or undoes the interrupted one; folders that
#     a killed new install created before its journal began go too.
# Texts are read from the clipboard: Qt's text boxes and message boxes copy
# theirs with Ctrl+C, and wine hands the clipboard to X.
# Usage: windows-installer-check.sh INSTALLER.exe OLDER.exe NEWER.exe MARKER.exe
#        SET_DECIMAL_SEPARATOR.exe DENY_REGISTRY_WRITES.exe WINDOW_TEXTS.exe
#        WORK_FOLDER
# OLDER and NEWER are the same installer labelled one version older and newer.
set -euo pipefail

installer="$(realpath "$1")"
older_installer="$(realpath "$2")"
newer_installer="$(realpath "$3")"
marker_program="$(realpath "$4")"
separator_program="$(realpath "$5")"
deny_program="$(realpath "$6")"
window_texts_program="$(realpath "$7")"
work="$(realpath -m "$8")"
licence="$(realpath "$(dirname "$0")/../LICENSE")"
version_of() { sed -n 's/.*merotron-\(.*\)-setup\.exe$/\1/p' <<<"$1"; }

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
# The locale is built here, so that wine also has UTF-8 for the file names
# with Polish letters, whatever locales the system has.
mkdir -p "$work/locale"
LC_ALL=C localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8" || fail "cannot build the pl_PL.UTF-8 locale"
export LOCPATH="$work/locale"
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
DISPLAY=":$(cat "$work/display")"
export DISPLAY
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
# The installers, where a Windows command line can name them.
check_dir="$drive_c/installer-check"
mkdir -p "$check_dir"
cp "$installer" "$check_dir/setup.exe"
cp "$older_installer" "$check_dir/older-setup.exe"
cp "$newer_installer" "$check_dir/newer-setup.exe"
cp "$separator_program" "$check_dir/set_decimal_separator.exe"
cp "$deny_program" "$check_dir/deny_registry_writes.exe"
cp "$window_texts_program" "$check_dir/window_texts.exe"

# Runs a Windows command line as written, through a batch file: wine quotes
# every argument with a space, and the installer's /D= and the uninstaller's
# _?= take the rest of the line unquoted. The batch file is read in the
# console's code page, Polish DOS here. Returns the command's exit code.
windows_command() {
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" | iconv -f UTF-8 -t CP852 >"$check_dir/command.bat"
  local status=0
  wine cmd /c 'C:\installer-check\command.bat' >>"$work/commands.log" 2>&1 || status=$?
  return "$status"
}
# Checks a command's exit code.
expect_exit() {
  local expected="$1" status=0
  windows_command "$2" || status=$?
  [ "$status" = "$expected" ] || fail "$2: exit code $status, not $expected"
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron'
# An Add/Remove Programs entry of a hive (HKLM or HKCU) as text; empty if none.
entry_of() {
  # reg writes in the console's code page, Polish DOS here.
  local text
  text="$(wine reg query "$1\\$uninstall_key" 2>/dev/null)" || return 0
  iconv -f CP852 -t UTF-8 <<<"$text" | tr -d '\r'
}
value_of() { sed -n "s/^ *$2 *REG_[A-Z]* *//p" <<<"$(entry_of "$1")"; }

# What the prefix holds, less the folders of temporary files: every name, and
# the content of every file of the program's.
snapshot() {
  (
    cd "$drive_c"
    outside_temp=(-path ./windows/temp -prune -o -path './users/*/Temp' -prune -o -path ./installer-check -prune -o)
    find . "${outside_temp[@]}" -print | sort
    find . "${outside_temp[@]}" -ipath '*merotron*' -type f -exec md5sum {} + | sort -k 2
  )
}
# The state that a refused or failed run must leave as it was.
state() {
  snapshot
  entry_of HKLM
  entry_of HKCU
}
# Fails unless the state is still the one saved in the file; the message
# names what changed it.
unchanged_since() {
  state | diff "$1" - >"$work/state-changed" || fail "$2 changed: $(cat "$work/state-changed")"
}

files_before="$work/files-before"
snapshot >"$files_before"
system_reg_before="$(grep -ic merotron "$WINEPREFIX/system.reg" || true)"

# 1. The older version, for all users.
expect_exit 0 'C:\installer-check\older-setup.exe /S /ALLUSERS'
install_dir="$drive_c/Program Files/Merotron"
start_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Merotron.lnk"
for file in merotron.exe merotron-convert.exe uninstall.exe LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt \
  licenses/Qt/GPL-2.0-only.txt licenses/Qt/copyright.txt; do
  [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
[ -f "$start_entry" ] || fail "no Start-menu entry Merotron"
[ -z "$(find "$install_dir" -name '~*')" ] || fail "the install left its working folders behind"
pass "installed under Program Files with the licence texts and a Start-menu entry"

[ "$(value_of HKLM DisplayName)" = "Merotron" ] || fail "DisplayName: $(value_of HKLM DisplayName)"
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$older_installer")" ] ||
  fail "DisplayVersion: $(value_of HKLM DisplayVersion)"
[ -n "$(value_of HKLM Publisher)" ] || fail "no Publisher"
[[ "$(value_of HKLM URLInfoAbout)" == https://* ]] || fail "URLInfoAbout: $(value_of HKLM URLInfoAbout)"
[ "$(value_of HKLM InstallDate)" = "$(date +%Y%m%d)" ] || fail "InstallDate: $(value_of HKLM InstallDate)"
[ "$(value_of HKLM InstallLocation)" = 'C:\Program Files\Merotron' ] ||
  fail "InstallLocation: $(value_of HKLM InstallLocation)"
value_of HKLM DisplayIcon | grep -q 'merotron.exe' || fail "DisplayIcon: $(value_of HKLM DisplayIcon)"
value_of HKLM UninstallString | grep -q 'uninstall.exe' || fail "UninstallString: $(value_of HKLM UninstallString)"
size=$(($(value_of HKLM EstimatedSize)))
[ "$size" -gt 1000 ] || fail "EstimatedSize: $size KiB"
[ -z "$(entry_of HKCU)" ] || fail "an install for all users wrote an entry under HKCU"
pass "registered in Add/Remove Programs: $(value_of HKLM DisplayName) $(value_of HKLM DisplayVersion)," \
  "$(value_of HKLM Publisher), $size KiB, $(value_of HKLM URLInfoAbout), installed $(value_of HKLM InstallDate)"

# The marker program stands in for the system-information tool; it writes
# how it was started once the release file exists.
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
  wine "$1" >>"$work/merotron.log" 2>&1 &
  program_pid=$!
  main_window="$(window_named '^Merotron - masa$')" || true
  [ -n "$main_window" ] || fail "the installed program shows no window \"Merotron - masa\""
  xdotool windowfocus --sync "$main_window"
  sleep 1
}
program='C:\Program Files\Merotron\merotron.exe'

start_program "$program"
pass "the installed program started"

# The window starts with the focus on the source system list; Tab goes on
# to the selected unit ("funty"), the input box and the result.
keys Tab Tab 5 Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "5 funty gave \"$result\", not 2,02752"
pass "real keys: 5 funty = $result kg"

# The regional settings change while the program runs, as the Control Panel
# changes them; the next result follows. The focus is on the result: back to
# the input box, Enter, and on to the result again.
expect_exit 0 'C:\installer-check\set_decimal_separator.exe .'
xdotool windowfocus --sync "$main_window"
keys shift+Tab Return Tab ctrl+a
result="$(copied_matching '2.02752')" || fail "after the change to a decimal point, 5 funty gave \"$result\""
expect_exit 0 'C:\installer-check\set_decimal_separator.exe ,'
xdotool windowfocus --sync "$main_window"
keys shift+Tab Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "after the change back to a comma, 5 funty gave \"$result\""
pass "the separator follows the regional settings while the program runs: 2.02752, then 2,02752"

# While the program runs, neither an upgrade nor an uninstall touches anything.
state >"$work/state-running"
expect_exit 3 'C:\installer-check\setup.exe /S'
unchanged_since "$work/state-running" "an upgrade while running"
# Run in place (_?=), the uninstaller's own exit code is the command's.
expect_exit 3 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-running" "an uninstall while running"
pass "while the program runs, a silent upgrade and uninstall end with exit code 3 and change nothing"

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

# 2. The upgrade replaces every file in place, a damaged one included.
echo damaged >"$install_dir/LICENSE.txt"
rm "$install_dir/licenses/Qt/GPL-2.0-only.txt"
expect_exit 0 'C:\installer-check\setup.exe /S'
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$installer")" ] ||
  fail "after the upgrade, DisplayVersion: $(value_of HKLM DisplayVersion)"
cmp -s "$install_dir/LICENSE.txt" "$licence" || fail "the upgrade did not replace LICENSE.txt"
[ -f "$install_dir/licenses/Qt/GPL-2.0-only.txt" ] || fail "the upgrade did not put back GPL-2.0-only.txt"
[ "$(value_of HKLM InstallLocation)" = 'C:\Program Files\Merotron' ] ||
  fail "after the upgrade, InstallLocation: $(value_of HKLM InstallLocation)"
[ -z "$(find "$install_dir" -name '~*')" ] || fail "the upgrade left its working folders behind"
pass "upgrade from $(version_of "$older_installer") to $(version_of "$installer") in place, files replaced"

# The same version again repairs.
rm "$install_dir/merotron.exe"
expect_exit 0 'C:\installer-check\setup.exe /S'
[ -f "$install_dir/merotron.exe" ] || fail "installing the same version again did not repair merotron.exe"
pass "the same version again repairs the installation"

# An older version is refused and changes nothing.
state >"$work/state-installed"
expect_exit 4 'C:\installer-check\older-setup.exe /S'
unchanged_since "$work/state-installed" "a downgrade"
pass "a downgrade to $(version_of "$older_installer") is refused with exit code 4 and changes nothing"

# What cannot be written or moved leaves the installation as it was, and the
# silent run says so with exit code 2. A file with the name of one of the
# installer's working folders stands in the way, at each step of the run up
# to its last, the commit; a damaged file shows whether anything was
# replaced all the same.
echo damaged >"$install_dir/LICENSE.txt"
for blocker in '~merotron-new' '~merotron-old' '~merotron-undo' '~merotron-done'; do
  touch "$install_dir/$blocker"
  state >"$work/state-blocked"
  expect_exit 2 'C:\installer-check\newer-setup.exe /S'
  unchanged_since "$work/state-blocked" "an upgrade stopped by $blocker"
  rm "$install_dir/$blocker"
done
touch "$install_dir/~merotron-old"
state >"$work/state-blocked"
expect_exit 2 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-blocked" "an uninstall that could not start its journal"
rm "$install_dir/~merotron-old"
touch "$install_dir/~merotron-done"
state >"$work/state-blocked"
expect_exit 2 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-blocked" "an uninstall that could not commit"
rm "$install_dir/~merotron-done"
pass "an upgrade that cannot write or swap its files, and an uninstall that cannot move them, end with exit code 2 and change nothing"

wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
  /d 'C:\installer-check\sysinfo_marker.exe' /f >/dev/null 2>&1
start_program "$program"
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

# With its window, the installer asks to close the program, with Retry and
# Cancel: Cancel ends it with exit code 3, and Retry, once the program is
# closed, goes on to the installer's first page. The question is a message
# box, far lower than the installer's pages.
gui_installer() {
  wine 'C:\installer-check\newer-setup.exe' "$@" >>"$work/commands.log" 2>&1 &
  installer_pid=$!
  sleep 2
  installer_window="$(window_named '^Instalator Merotron$')" || true
  [ -n "$installer_window" ] || fail "the installer shows no window"
}
window_height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p'; }
state >"$work/state-running"
gui_installer
[ "$(window_height "$installer_window")" -lt 200 ] || fail "with the program running, the installer showed its pages"
xdotool windowfocus --sync "$installer_window"
keys Escape
status=0
wait "$installer_pid" || status=$?
[ "$status" = 3 ] || fail "Anuluj ended the installer with exit code $status, not 3"
unchanged_since "$work/state-running" "the installer cancelled while the program runs"
gui_installer
# The started program took the focus, which wine gives back to no window
# without a window manager: the program is ended from outside.
kill "$program_pid"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
xdotool windowfocus --sync "$installer_window"
# Ponów próbę is the default button.
keys Return
sleep 2
page="$(window_named '^Instalator Merotron$')" || true
if [ -z "$page" ] || [ "$(window_height "$page")" -le 300 ]; then
  fail "Ponów próbę with the program closed did not go on to the installer's pages"
fi
# Anuluj on the page, and Tak to the question whether to leave.
xdotool windowfocus --sync "$page"
keys Escape
keys Return
status=0
wait "$installer_pid" || status=$?
[ "$status" = 1 ] || fail "Anuluj on the first page ended the installer with exit code $status, not 1"
unchanged_since "$work/state-running" "the installer cancelled on its first page"
pass "with its window, the installer asks to close the program: Anuluj ends it (exit code 3), Ponów próbę goes on once it is closed"
wineserver --wait
wine reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null 2>&1
rm -f "$check_dir/marker.txt" "$check_dir/release"

# A newer version, with the program closed, replaces this one.
expect_exit 0 'C:\installer-check\newer-setup.exe /S'
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$newer_installer")" ] ||
  fail "after the upgrade to the newer version, DisplayVersion: $(value_of HKLM DisplayVersion)"
pass "upgrade to $(version_of "$newer_installer") with the program closed"

# The registered quiet uninstall command, run as a deployment tool runs it.
quiet_uninstall() { value_of "$1" QuietUninstallString; }
# The uninstaller's copy in the temporary folder removes uninstall.exe and
# the emptied folders once the uninstaller has ended: within seconds.
gone_within_seconds() {
  local seconds="${2:-10}"
  for _ in $(seq $((seconds * 5))); do
    [ ! -e "$1" ] && return 0
    sleep 0.2
  done
  fail "$1 is still there $seconds s after the uninstall: $(find "$1")"
}
nothing_left() {
  wineserver --wait
  snapshot >"$work/files-after"
  diff "$files_before" "$work/files-after" >"$work/files-left" ||
    fail "$1 left files behind or took some away: $(cat "$work/files-left")"
  wine reg query "HKLM\\$uninstall_key" >/dev/null 2>&1 && fail "$1 left the HKLM entry"
  wine reg query "HKCU\\$uninstall_key" >/dev/null 2>&1 && fail "$1 left the HKCU entry"
  return 0
}
command="$(quiet_uninstall HKLM)"
[ "$command" = '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron' ] ||
  fail "QuietUninstallString: $command"
expect_exit 0 "$command"
gone_within_seconds "$install_dir"
nothing_left "the uninstall"
wineserver --wait
if grep -il merotron "$WINEPREFIX"/*.reg; then
  fail "the uninstall left registry entries naming Merotron: $(grep -i merotron "$WINEPREFIX"/*.reg)"
fi
pass "the uninstall left no file, Start-menu entry or registry key behind"

# 3. For the current user only: nothing under HKLM or Program Files.
expect_exit 0 'C:\installer-check\setup.exe /S /CURRENTUSER'
user_programs="$(find "$drive_c/users" -path '*/AppData/Local/Programs/Merotron' -type d)"
if [ -z "$user_programs" ] || [ ! -f "$user_programs/merotron.exe" ]; then
  fail "the install for the current user is not under the user's programs folder"
fi
[ -z "$(entry_of HKLM)" ] || fail "the install for the current user wrote an HKLM entry"
[ ! -e "$drive_c/Program Files/Merotron" ] || fail "the install for the current user wrote under Program Files"
diff <(grep -v '^\./users/' "$files_before") <(snapshot | grep -v '^\./users/' | grep -v '  \./users/') \
  >"$work/files-outside" || fail "the install for the current user wrote outside the user's folder: $(cat "$work/files-outside")"
user_location="$(value_of HKCU InstallLocation)"
[[ "$user_location" == *'\AppData\Local\Programs\Merotron' ]] || fail "HKCU InstallLocation: $user_location"
[ -n "$(find "$drive_c/users" -path '*/Start Menu/Programs/Merotron.lnk')" ] ||
  fail "no Start-menu entry of the user's"
start_program "$user_location\\merotron.exe"
kill "$program_pid"
wineserver --wait
expect_exit 0 "$(quiet_uninstall HKCU)"
gone_within_seconds "$user_programs"
nothing_left "the uninstall for the current user"
wineserver --wait
[ "$(grep -ic merotron "$WINEPREFIX/system.reg" || true)" = "$system_reg_before" ] ||
  fail "the install for the current user touched HKLM"
pass "for the current user: $user_location, an HKCU entry only, nothing left after the uninstall"

# 4. A folder with spaces and Polish letters, whose parent the installer creates.
chosen='C:\Ścieżka z spacjami\Merotron'
expect_exit 0 "C:\\installer-check\\setup.exe /S /D=$chosen"
[ -f "$drive_c/Ścieżka z spacjami/Merotron/merotron.exe" ] || fail "not installed into $chosen"
[ "$(value_of HKLM InstallLocation)" = "$chosen" ] || fail "InstallLocation: $(value_of HKLM InstallLocation)"
start_program "$chosen\\merotron.exe"
keys Tab Tab 5 Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "installed in $chosen, 5 funty gave \"$result\""
kill "$program_pid"
wineserver --wait
expect_exit 0 "$(quiet_uninstall HKLM)"
gone_within_seconds "$drive_c/Ścieżka z spacjami"
nothing_left "the uninstall from $chosen"
pass "installed into and removed from $chosen, its new parent folder included"

# 5. A user's files and folders are not the installer's. A file of one of
# the program's names stops an install before it changes anything, in a
# folder of the user's choice as in Documents; the user's other files, and
# folders that were there before, outlive an install and an uninstall.
own="$drive_c/Moje"
mkdir -p "$own/licenses/Qt"
printf 'moja licencja\r\n' >"$own/LICENSE.txt"
printf 'notatki\r\n' >"$own/notes.txt"
printf 'moja notatka\r\n' >"$own/licenses/Qt/notatka.txt"
state >"$work/state-own"
expect_exit 2 'C:\installer-check\setup.exe /S /D=C:\Moje'
unchanged_since "$work/state-own" "an install beside the user's LICENSE.txt"
# With its window, the folder page says so in Polish: Zainstaluj (after
# Dalej, Zgadzam się and the kind's page) shows the message, and nothing has
# changed. The message box is native: its words are read from its controls.
# (Without a window manager, wine gives that box neither paint nor keys: the
# installer is ended from outside.)
gui_installer '/D=C:\Moje'
xdotool windowfocus --sync "$installer_window"
for _ in 1 2 3 4; do keys Return; done
sleep 1
message="$(wine 'C:\installer-check\window_texts.exe' 'Instalator Merotron' 2>/dev/null | tr -d '\r')"
grep -qF 'W folderze C:\Moje jest już plik „LICENSE.txt”, którego nie zainstalował program Merotron.' <<<"$message" ||
  fail "Zainstaluj beside the user's LICENSE.txt showed: $message"
wineserver --kill
wait "$installer_pid" 2>/dev/null || true
unchanged_since "$work/state-own" "the installer's folder page beside the user's LICENSE.txt"
documents="$(find "$drive_c/users" -maxdepth 2 -path '*/Documents' -type d | head -n 1)"
[ -n "$documents" ] || fail "no Documents folder in the prefix"
documents_windows="C:\\users\\$(basename "$(dirname "$documents")")\\Documents"
cp "$own/LICENSE.txt" "$documents/LICENSE.txt"
state >"$work/state-own"
expect_exit 2 "C:\\installer-check\\setup.exe /S /CURRENTUSER /D=$documents_windows"
unchanged_since "$work/state-own" "an install for the current user beside the user's LICENSE.txt in Documents"
rm "$documents/LICENSE.txt" "$own/LICENSE.txt"
snapshot >"$work/files-own"
expect_exit 0 'C:\installer-check\setup.exe /S /D=C:\Moje'
if [ ! -f "$own/merotron.exe" ] || [ ! -f "$own/licenses/Qt/copyright.txt" ]; then
  fail "not installed into C:\\Moje"
fi
expect_exit 0 "$(quiet_uninstall HKLM)"
gone_within_seconds "$own/uninstall.exe"
wineserver --wait
snapshot | diff "$work/files-own" - >"$work/files-left" ||
  fail "an install and uninstall in C:\\Moje changed the user's files or folders: $(cat "$work/files-left")"
rm -r "$own"
mkdir "$drive_c/Pusty"
expect_exit 0 'C:\installer-check\setup.exe /S /D=C:\Pusty'
expect_exit 0 "$(quiet_uninstall HKLM)"
gone_within_seconds "$drive_c/Pusty/uninstall.exe"
wineserver --wait
if [ ! -d "$drive_c/Pusty" ] || [ -n "$(ls -A "$drive_c/Pusty")" ]; then
  fail "the empty folder C:\\Pusty did not outlive the uninstall"
fi
rmdir "$drive_c/Pusty"
pass "a user's LICENSE.txt stops the install (exit code 2, nothing changed; with the window, the folder page's" \
  "message), in C:\\Moje as in Documents; the user's" \
  "other files and the folders that were there before outlive an install and an uninstall"

# 6. With the entry's registry key unwritable, as a locked-down machine has
# it, a new install and an upgrade end with exit code 2 and change nothing:
# no folder, no Start-menu entry, no rewritten shortcut.
deny_writes() { expect_exit 0 "C:\\installer-check\\deny_registry_writes.exe HKLM $uninstall_key $1"; }
deny_writes ""
state >"$work/state-locked"
expect_exit 2 'C:\installer-check\setup.exe /S /ALLUSERS'
unchanged_since "$work/state-locked" "an install with the entry's key unwritable"
deny_writes allow
wine reg delete "HKLM\\$uninstall_key" /f >/dev/null 2>&1
expect_exit 0 'C:\installer-check\older-setup.exe /S /ALLUSERS'
deny_writes ""
state >"$work/state-locked"
expect_exit 2 'C:\installer-check\setup.exe /S'
unchanged_since "$work/state-locked" "an upgrade with the entry's key unwritable"
deny_writes allow
pass "with the entry's key unwritable, an install and an upgrade end with exit code 2 and change nothing"

# 7. The registered quiet command, beside the running program and after it.
start_program "$program"
state >"$work/state-running"
expect_exit 3 "$(quiet_uninstall HKLM)"
unchanged_since "$work/state-running" "the quiet uninstall while the program runs"
kill "$program_pid"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wineserver --wait
expect_exit 0 "$(quiet_uninstall HKLM)"
gone_within_seconds "$install_dir"
nothing_left "the quiet uninstall once the program is closed"
pass "the quiet uninstall command ends with exit code 3 beside the running program, and with 0 once it is closed, leaving nothing"

# 8. Kills at random instants. Each round installs the older version anew,
# upgrades it and uninstalls it, each run killed at a random instant within
# the usual life of its process as measured first (one kill in three within
# its last 40 %, one within the swap, some tens of ms once ~merotron-undo
# appears); then merotron.exe must be complete (byte for byte one of
# an installation; a new install or an uninstall may also have none), and
# the next run must finish or undo the interrupted one: the files are those
# of the entry's version, and nothing named ~merotron-* is left. Every other
# round the interrupted upgrade is followed by the (killed) uninstall itself,
# which finishes or undoes it first.
# A folder without spaces: wine then passes the arguments as they are.
kill_dir='C:\Zabite\Merotron'
kill_path="$drive_c/Zabite/Merotron"
kill_rounds=12
files_of() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
# wine runs a Windows program as a process of its own, started by start.exe
# (the process that "wine" becomes), which waits for it.
# The processes of this prefix whose command lines match the pattern $1.
prefix_processes() {
  local process
  for process in $(pgrep -f -- "$1"); do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$process/environ" 2>/dev/null && echo "$process"
  done
  return 0
}
# Those that run the program $1 (its Windows path).
# shellcheck disable=SC2001 # one sed escapes every character that a regular expression reads
processes_of() { prefix_processes "^$(sed 's/[][\\.*^$]/\\&/g' <<<"$1") "; }
# Waits (up to 10 s) until the program $1 runs as a process of its own.
wait_for_process() {
  for _ in $(seq 1000); do
    [ -n "$(processes_of "$1")" ] && return 0
    sleep 0.01
  done
  return 1
}
# Runs the command to its end and sets the variable $1 to the life of its
# program's process in ms, from when it appears.
timed() {
  local appeared status=0
  wine "${@:2}" >>"$work/commands.log" 2>&1 &
  local pid=$!
  wait_for_process "$2" || fail "${*:2} did not start"
  appeared=$(date +%s%N)
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "${*:2}: exit code $status"
  printf -v "$1" '%d' $((($(date +%s%N) - appeared) / 1000000))
}
install_ms=0 upgrade_ms=0 uninstall_ms=0
timed install_ms 'C:\installer-check\older-setup.exe' /S "/D=$kill_dir"
files_of "$kill_path" >"$work/files-older"
timed upgrade_ms 'C:\installer-check\setup.exe' /S
files_of "$kill_path" >"$work/files-current"
cp "$kill_path/merotron.exe" "$work/merotron.exe"
timed uninstall_ms "$kill_dir\\uninstall.exe" /S "_?=$kill_dir"
gone_within_seconds "$drive_c/Zabite"
interrupted=0
kills=0
kill_steps=()
# Runs the command, killed after a random time within the life of its
# program's process, $1 ms.
run_killed() {
  local length="$1" delay
  shift
  wine "$@" >>"$work/commands.log" 2>&1 &
  local pid=$!
  kills=$((kills + 1))
  wait_for_process "$1" || true
  case $((kills % 3)) in
    0) delay=$((RANDOM * length / 32768)) ;;
    1) delay=$((length * 6 / 10 + RANDOM * length * 4 / 10 / 32768)) ;;
    *)
      # Within the swap, which is over in some tens of ms: once it has
      # begun, after up to 60 ms.
      for _ in $(seq $((length / 5))); do
        [ -e "$kill_path/~merotron-undo" ] && break
        sleep 0.005
      done
      delay=$((RANDOM * 60 / 32768))
      ;;
  esac
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  # The program's process and start.exe are killed, as ending a process
  # tree would.
  local process
  for process in $(processes_of "$1"); do
    kill -KILL "$process" 2>/dev/null && interrupted=$((interrupted + 1))
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Which step the kill stopped at, for the summary.
  local step
  step="$(cd "$drive_c" && find Zabite -maxdepth 2 -name '~merotron-*' -printf '%f ' 2>/dev/null)" || true
  kill_steps+=("${step:-none}")
}
# merotron.exe after a kill: complete, or (with "may-lack") missing.
program_whole() {
  if [ -e "$kill_path/merotron.exe" ]; then
    cmp -s "$kill_path/merotron.exe" "$work/merotron.exe" || fail "$2 left an incomplete merotron.exe"
  elif [ "$1" != may-lack ]; then
    fail "$2 left no merotron.exe"
  fi
}
installed_whole() {
  [ -z "$(find "$drive_c/Zabite" -name '~merotron-*')" ] || fail "$2 left $(find "$drive_c/Zabite" -name '~merotron-*')"
  files_of "$kill_path" | diff "$work/files-$1" - >"$work/files-differ" ||
    fail "$2: the files are not those of the $1 version: $(cat "$work/files-differ")"
  [ "$(value_of HKLM DisplayVersion)" = "$(version_of "$([ "$1" = older ] && echo "$older_installer" || echo "$installer")")" ] ||
    fail "$2: the entry names version $(value_of HKLM DisplayVersion)"
  [ -f "$start_entry" ] || fail "$2: no Start-menu entry"
}
all_gone() {
  # After a kill, the next run may first wait out what the killed one held.
  gone_within_seconds "$drive_c/Zabite" 30
  [ -z "$(entry_of HKLM)" ] || fail "$1 left the entry"
  [ ! -e "$start_entry" ] || fail "$1 left the Start-menu entry"
  end_stalled_copies
}
# An uninstaller killed as it started its copy that removes uninstall.exe
# can leave that copy stalled before its first instruction, waiting for good
# on the process that started it (as a process created suspended would on
# Windows). It holds nothing but its own file in the temporary folder; once
# the folder is gone it is ended here, counted, so that wine can end.
stalled_copies=0
copies_of_prefix() { prefix_processes 'merotron-uninstall\.exe /S /FINISH'; }
end_stalled_copies() {
  for _ in $(seq 15); do
    [ -n "$(copies_of_prefix)" ] || return 0
    sleep 0.2
  done
  local pid
  for pid in $(copies_of_prefix); do
    kill -KILL "$pid" 2>/dev/null && stalled_copies=$((stalled_copies + 1))
  done
  return 0
}
# A new install killed after creating its folders, before its journal's
# first line, leaves them recorded only in the registry, as here: the next
# install into that folder takes them for its own, and its uninstall
# removes them.
wine reg add 'HKLM\Software\Merotron' /v PendingFolder /t REG_SZ /d "$kill_dir" /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Merotron' /v PendingLevels /t REG_DWORD /d 2 /f >/dev/null 2>&1
mkdir -p "$kill_path"
expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
wine reg query 'HKLM\Software\Merotron' >/dev/null 2>&1 && fail "the install kept the record of the folders it created"
expect_exit 0 "$(quiet_uninstall HKLM)"
gone_within_seconds "$drive_c/Zabite"
pass "folders left by an install killed before its journal began are the next install's, and go with its uninstall"
kills_started=$SECONDS
for round in $(seq "$kill_rounds"); do
  run_killed "$install_ms" 'C:\installer-check\older-setup.exe' /S "/D=$kill_dir"
  program_whole may-lack "an install killed"
  expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
  installed_whole older "an install after a killed one (round $round)"
  run_killed "$upgrade_ms" 'C:\installer-check\setup.exe' /S
  program_whole must-have "an upgrade killed"
  if [ $((round % 2)) = 1 ]; then
    expect_exit 0 'C:\installer-check\setup.exe /S'
    installed_whole current "an upgrade after a killed one (round $round)"
  fi
  command="$(quiet_uninstall HKLM)"
  run_killed "$uninstall_ms" "$kill_dir\\uninstall.exe" /S "_?=$kill_dir"
  program_whole may-lack "an uninstall killed"
  # Killed after its commit point, the uninstall may have started its copy
  # that removes uninstall.exe: that copy is given a few seconds. Otherwise
  # the same command, run from the folder as it was registered, finishes or
  # undoes the interrupted uninstall, and uninstalls.
  for _ in $(seq 25); do
    if [ ! -e "$kill_path/~merotron-done" ] || [ ! -e "$kill_path/uninstall.exe" ]; then break; fi
    sleep 0.2
  done
  [ ! -e "$kill_path/uninstall.exe" ] || expect_exit 0 "$command"
  all_gone "an uninstall after a killed one (round $round)"
done
nothing_left "the killed runs and those after them"
echo "installer check: runs of ${install_ms}, ${upgrade_ms} and ${uninstall_ms} ms; the steps that the kills stopped at (working folders left):"
printf '%s\n' "${kill_steps[@]}" | sort | uniq -c
pass "$kills runs killed at random instants ($interrupted of them before their end): merotron.exe" \
  "always complete, the next run finished or undid each, nothing left ($((SECONDS - kills_started)) s;" \
  "$stalled_copies stalled copies ended)"

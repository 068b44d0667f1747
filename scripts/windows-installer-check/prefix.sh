# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer check's wine prefix: a new one of its own with a Polish
# locale, the installers and helper programs where a Windows command line can
# name them, Windows command lines run as written, the Add/Remove Programs
# entries read, and snapshots of the prefix to hold a run's changes against.
# A scenario that needs an installation, or none, says so with
# need_installed or need_nothing_installed, so that it can run alone.
# Sourced by scripts/windows-installer-check.sh and by each scenario.

version_of() { sed -n 's/.*merotron-\(.*\)-setup\.exe$/\1/p' <<<"$1"; }

fail() {
  echo "installer check: FAILED: $*" >&2
  exit 1
}
pass() { echo "installer check: ok: $*"; }

# shellcheck disable=SC2034 # the scenarios, which source this file, use what it sets
# start_check INSTALLER OLDER NEWER MARKER SET_DECIMAL_SEPARATOR
#             DENY_REGISTRY_WRITES WINDOW_TEXTS WINE_DESKTOP WORK_FOLDER:
# the arguments, a new work folder, and wine's settings and locale.
start_check() {
  installer="$(realpath "$1")"
  older_installer="$(realpath "$2")"
  newer_installer="$(realpath "$3")"
  marker_program="$(realpath "$4")"
  separator_program="$(realpath "$5")"
  deny_program="$(realpath "$6")"
  window_texts_program="$(realpath "$7")"
  desktop_program="$(realpath "$8")"
  work="$(realpath -m "$9")"
  licence="$(realpath "${BASH_SOURCE[0]%/*}/../../LICENSE")"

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

  drive_c="$WINEPREFIX/drive_c"
  check_dir="$drive_c/installer-check"
  uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron'
  # An installation for all users, as the scenarios expect it.
  install_dir="$drive_c/Program Files/Merotron"
  start_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Merotron.lnk"
  program='C:\Program Files\Merotron\merotron.exe'
  # A folder without spaces for the killed runs: wine then passes the
  # arguments as they are.
  kill_dir='C:\Zabite\Merotron'
  kill_path="$drive_c/Zabite/Merotron"
  # The marker program stands in for the system-information tool; it writes
  # how it was started once the release file exists.
  export MEROTRON_MARKER_FILE='C:\installer-check\marker.txt'
  export MEROTRON_MARKER_RELEASE='C:\installer-check\release'
}

# shellcheck disable=SC2034 # the scenarios, which source this file, use what it sets
# start_prefix: the new prefix, with the installers and helpers in it, and
# what it holds before any scenario (files_before, system_reg_before).
start_prefix() {
  wine wineboot --init >/dev/null 2>&1
  wineserver --wait
  # Wine's own fonts, Tahoma among them: the Windows desktop font.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

  # The installers, where a Windows command line can name them.
  mkdir -p "$check_dir"
  cp "$installer" "$check_dir/setup.exe"
  cp "$older_installer" "$check_dir/older-setup.exe"
  cp "$newer_installer" "$check_dir/newer-setup.exe"
  cp "$separator_program" "$check_dir/set_decimal_separator.exe"
  cp "$deny_program" "$check_dir/deny_registry_writes.exe"
  cp "$window_texts_program" "$check_dir/window_texts.exe"
  cp "$desktop_program" "$check_dir/wine_desktop.exe"
  cp "$marker_program" "$check_dir/sysinfo_marker.exe"
  touch "$check_dir/release"

  files_before="$work/files-before"
  snapshot >"$files_before"
  system_reg_before="$(grep -ic merotron "$WINEPREFIX/system.reg" || true)"

  # reg's answer for a key that is not there, in this locale, by which
  # registry_key tells a missing key from a reg that did not run.
  for _ in 1 2 3; do
    wine reg query 'HKLM\Software\merotron-installer-check-no-such-key' >"$work/reg-no-key" 2>&1 &&
      fail "reg found a key that cannot be there"
    [ -s "$work/reg-no-key" ] && break
    sleep 1
  done
  [ -s "$work/reg-no-key" ] || fail "reg says nothing of a key that is not there"
}
end_prefix() { wineserver --kill >/dev/null 2>&1 || true; }

# wine keeps some of a session's state only in its running server, which
# ends a few seconds after its last program: the rights given to a registry
# key among it (the saved registry has none). A scenario that relies on such
# state across its steps holds the session open meanwhile with a program
# that waits (wine_desktop.exe), and lets it go after; it must not wait for
# the server to end in between.
hold_session() { expect_exit 0 'C:\installer-check\wine_desktop.exe hold'; }
release_session() { expect_exit 0 'C:\installer-check\wine_desktop.exe release'; }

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

# A registry key (HKLM\... or HKCU\...) as reg lists it; nothing if there is
# no such key. reg ends with 1 both for a missing key and when it could not
# run at all (a program started beside a new wine server's first programs
# can end at once, with no output): only its own answer for a missing key
# means that there is none. Any other outcome is asked again, and the third
# fails the check; so that this ends the check, call it in the check's own
# shell, not inside $(...).
registry_key() {
  local status
  for _ in 1 2 3; do
    status=0
    wine reg query "$1" >"$work/reg-answer" 2>&1 || status=$?
    if [ "$status" = 0 ]; then
      # reg writes in the console's code page, Polish DOS here.
      iconv -f CP852 -t UTF-8 "$work/reg-answer" | tr -d '\r'
      return 0
    fi
    cmp -s "$work/reg-answer" "$work/reg-no-key" && return 0
    sleep 1
  done
  fail "reg could not read $1 (exit code $status): $(iconv -f CP852 -t UTF-8 "$work/reg-answer" | tr -d '\r')"
}
# Fails with the message $2 if the key $1 is there.
key_absent() {
  registry_key "$1" >"$work/key-found"
  [ ! -s "$work/key-found" ] || fail "$2"
}
# An Add/Remove Programs entry of a hive (HKLM or HKCU) as text; empty if none.
entry_of() { registry_key "$1\\$uninstall_key"; }
value_of() { sed -n "s/^ *$2 *REG_[A-Z]* *//p" <<<"$(entry_of "$1")"; }

# What the prefix holds, less the folders of temporary files: every name, and
# the content of every file of the program's.
snapshot() {
  (
    cd "$drive_c" || exit 1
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
  state >"$work/state-now"
  diff "$1" "$work/state-now" >"$work/state-changed" || fail "$2 changed: $(cat "$work/state-changed")"
}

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
# The uninstaller's finishing copies (merotron-uninstall.exe, in a folder
# merotron-finish-<number> of the temporary folder) that are still there.
finishing_copies() {
  find "$drive_c/windows/temp" "$drive_c"/users/*/Temp \( -iname 'merotron-finish-*' -o -iname 'merotron-uninstall.exe' \) \
    -printf '%P ' 2>/dev/null || true
}
# After an uninstall: its finishing copy removes its own folder once it has
# ended, within seconds, or has its removal scheduled for the next start of
# Windows (PendingFileRenameOperations).
finishing_copies_gone() {
  local left=""
  for _ in $(seq 50); do
    left="$(finishing_copies)"
    [ -z "$left" ] && return 0
    sleep 0.2
  done
  local scheduled
  scheduled="$(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null)" || true
  grep -qi 'merotron-uninstall\.exe' <<<"$scheduled" && return 0
  fail "$1 left its finishing copy in the temporary folder, its removal not scheduled: $left"
}
# An uninstall's end: its folder $1 gone within seconds, and its finishing
# copy too.
uninstalled_within_seconds() {
  gone_within_seconds "$1" "${2:-10}"
  finishing_copies_gone "the uninstall from $1"
}
nothing_left() {
  wineserver --wait
  snapshot >"$work/files-after"
  diff "$files_before" "$work/files-after" >"$work/files-left" ||
    fail "$1 left files behind or took some away: $(cat "$work/files-left")"
  key_absent "HKLM\\$uninstall_key" "$1 left the HKLM entry"
  key_absent "HKCU\\$uninstall_key" "$1 left the HKCU entry"
}

# For a scenario run alone: an installation for all users in Program Files,
# of the version of the installer named (older or current) or of any
# version; nothing is done when there is one already.
need_installed() {
  local version
  version="$(value_of HKLM DisplayVersion)"
  case "$1" in
    any) [ -n "$version" ] && return 0 ;;
    older) [ "$version" = "$(version_of "$older_installer")" ] && return 0 ;;
    current) [ "$version" = "$(version_of "$installer")" ] && return 0 ;;
    *) fail "need_installed: no version $1" ;;
  esac
  case "$1" in
    current) expect_exit 0 'C:\installer-check\setup.exe /S /ALLUSERS' ;;
    *) expect_exit 0 'C:\installer-check\older-setup.exe /S /ALLUSERS' ;;
  esac
  [ "$(value_of HKLM InstallLocation)" = 'C:\Program Files\Merotron' ] ||
    fail "an installation in $(value_of HKLM InstallLocation), not in Program Files, is in the way"
}
# For a scenario run alone: no installation of either kind.
need_nothing_installed() {
  local hive
  for hive in HKLM HKCU; do
    entry_of "$hive" >"$work/entry"
    [ -s "$work/entry" ] || continue
    expect_exit 0 "$(quiet_uninstall "$hive")"
    wineserver --wait
    finishing_copies_gone "the uninstall of the $hive installation"
  done
}

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A folder path too long for Windows' 260 characters changes nothing: a /D=
# path past 260 characters, and one of 209 whose working copies would pass
# them, end with exit code 2 and leave no folder and no record of folders.
# The longest path that fits, 208 characters, installs and uninstalls whole.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"

need_nothing_installed
# A folder path of exactly $1 characters: C:\Dlugie\Folder o bardzo dlugiej
# nazwie 1\..., ending in a folder of letters x.
path_of_length() {
  local path='C:\Dlugie' level=1 segment
  while true; do
    segment="Folder o bardzo dlugiej nazwie $level"
    [ $((${#path} + 1 + ${#segment})) -le $(($1 - 2)) ] || break
    path+="\\$segment"
    level=$((level + 1))
  done
  local rest=$(($1 - ${#path} - 1))
  path+="\\$(printf '%*s' "$rest" '' | tr ' ' x)"
  printf '%s' "$path"
}
no_record() { key_absent 'HKLM\Software\Merotron' "$1 left the record of its folders"; }

for length in 270 209; do
  chosen="$(path_of_length "$length")"
  state >"$work/state-paths"
  expect_exit 2 "C:\\installer-check\\setup.exe /S /D=$chosen"
  unchanged_since "$work/state-paths" "an install into a folder path of $length characters"
  no_record "an install into a folder path of $length characters"
done
pass "folder paths of 270 and 209 characters end with exit code 2 and change nothing"

within="$(path_of_length 208)"
expect_exit 0 "C:\\installer-check\\setup.exe /S /D=$within"
[ "$(value_of HKLM InstallLocation)" = "$within" ] || fail "InstallLocation: $(value_of HKLM InstallLocation)"
expect_exit 0 "$(quiet_uninstall HKLM)"
uninstalled_within_seconds "$drive_c/Dlugie"
nothing_left "the uninstall from a folder path of ${#within} characters"
pass "a folder path of ${#within} characters installs and uninstalls whole"

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install for the current user only writes nothing under HKLM or Program
# Files, and its uninstall leaves nothing either.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_nothing_installed
expect_exit 0 'C:\installer-check\setup.exe /S /CURRENTUSER'
user_programs="$(find "$drive_c/users" -path '*/AppData/Local/Programs/Merotron' -type d)"
if [ -z "$user_programs" ] || [ ! -f "$user_programs/merotron.exe" ]; then
  fail "the install for the current user is not under the user's programs folder"
fi
key_absent "HKLM\\$uninstall_key" "the install for the current user wrote an HKLM entry"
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
uninstalled_within_seconds "$user_programs"
nothing_left "the uninstall for the current user"
wineserver --wait
[ "$(grep -ic merotron "$WINEPREFIX/system.reg" || true)" = "$system_reg_before" ] ||
  fail "the install for the current user touched HKLM"
pass "for the current user: $user_location, an HKCU entry only, nothing left after the uninstall"

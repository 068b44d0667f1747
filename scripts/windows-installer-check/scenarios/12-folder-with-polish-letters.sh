# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install into a folder with spaces and Polish letters, whose parent the
# installer creates, works there and is removed with that parent.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_nothing_installed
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
uninstalled_within_seconds "$drive_c/Ścieżka z spacjami"
nothing_left "the uninstall from $chosen"
pass "installed into and removed from $chosen, its new parent folder included"

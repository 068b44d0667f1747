# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the entry's registry key unwritable, as a locked-down machine has it,
# a new install and an upgrade end with exit code 2 and change nothing: no
# folder, no Start-menu entry, no rewritten shortcut. wine keeps the key's
# rights only while its session lasts: the session is held open from the
# first change of rights to the last.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"

need_nothing_installed
deny_writes() { expect_exit 0 "C:\\installer-check\\deny_registry_writes.exe HKLM $uninstall_key $1"; }
hold_session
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
release_session
pass "with the entry's key unwritable, an install and an upgrade end with exit code 2 and change nothing"

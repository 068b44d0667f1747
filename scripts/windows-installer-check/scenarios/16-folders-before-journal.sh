# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new install killed after creating its folders, before its journal's
# first line, leaves them recorded only in the registry, as here: the next
# install into that folder takes them for its own, and its uninstall
# removes them.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"

need_nothing_installed
wine reg add 'HKLM\Software\Merotron' /v PendingFolder /t REG_SZ /d "$kill_dir" /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Merotron' /v PendingLevels /t REG_DWORD /d 2 /f >/dev/null 2>&1
mkdir -p "$kill_path"
expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
key_absent 'HKLM\Software\Merotron' "the install kept the record of the folders it created"
expect_exit 0 "$(quiet_uninstall HKLM)"
uninstalled_within_seconds "$drive_c/Zabite"
pass "folders left by an install killed before its journal began are the next install's, and go with its uninstall"

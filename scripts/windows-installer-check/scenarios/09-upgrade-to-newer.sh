# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A newer version, with the program closed, replaces the installed one.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed any
expect_exit 0 'C:\installer-check\newer-setup.exe /S'
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$newer_installer")" ] ||
  fail "after the upgrade to the newer version, DisplayVersion: $(value_of HKLM DisplayVersion)"
pass "upgrade to $(version_of "$newer_installer") with the program closed"

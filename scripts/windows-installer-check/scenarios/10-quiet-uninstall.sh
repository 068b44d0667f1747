# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The registered quiet uninstall command (QuietUninstallString) waits and
# ends with the real outcome, and within seconds leaves no file (its own
# uninstall.exe included), Start-menu entry or registry key.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed any
command="$(quiet_uninstall HKLM)"
[ "$command" = '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron' ] ||
  fail "QuietUninstallString: $command"
expect_exit 0 "$command"
uninstalled_within_seconds "$install_dir"
nothing_left "the uninstall"
wineserver --wait
if grep -il merotron "$WINEPREFIX"/*.reg; then
  fail "the uninstall left registry entries naming Merotron: $(grep -i merotron "$WINEPREFIX"/*.reg)"
fi
pass "the uninstall left no file, Start-menu entry or registry key behind"

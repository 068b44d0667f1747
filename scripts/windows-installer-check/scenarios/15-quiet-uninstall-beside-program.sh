# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The registered quiet uninstall command ends with 3 beside the running
# program and changes nothing, and with 0 once it is closed.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed any
start_program "$program"
state >"$work/state-running"
expect_exit 3 "$(quiet_uninstall HKLM)"
unchanged_since "$work/state-running" "the quiet uninstall while the program runs"
kill "$program_pid"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wineserver --wait
expect_exit 0 "$(quiet_uninstall HKLM)"
uninstalled_within_seconds "$install_dir"
nothing_left "the quiet uninstall once the program is closed"
pass "the quiet uninstall command ends with exit code 3 beside the running program, and with 0 once it is closed, leaving nothing"

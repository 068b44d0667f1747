# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# While the program runs, a silent upgrade and a silent uninstall end with
# exit code 3 and change no file, Start-menu entry or registry value.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_installed any
need_program_running
# While the program runs, neither an upgrade nor an uninstall touches anything.
state >"$work/state-running"
expect_exit 3 'C:\installer-check\setup.exe /S'
unchanged_since "$work/state-running" "an upgrade while running"
# Run in place (_?=), the uninstaller's own exit code is the command's.
expect_exit 3 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-running" "an uninstall while running"
pass "while the program runs, a silent upgrade and uninstall end with exit code 3 and change nothing"

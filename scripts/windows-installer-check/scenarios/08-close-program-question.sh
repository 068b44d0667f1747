# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With its window, the installer asks to close the running program, with
# Retry and Cancel: Cancel ends it with exit code 3, and Retry, once the
# program is closed, goes on to the installer's first page. The question is
# a message box, far lower than the installer's pages.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_installed any
need_program_running
state >"$work/state-running"
# shellcheck disable=SC2119 # the installer starts without arguments here
gui_installer
[ "$(window_height "$installer_window")" -lt 200 ] || fail "with the program running, the installer showed its pages"
cancel_close_question "$work/state-running" "the installer cancelled while the program runs"
# shellcheck disable=SC2119 # the installer starts without arguments here
gui_installer
# The started program took the focus, which wine gives back to no window
# without a window manager: the program is ended from outside.
kill "$program_pid"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
xdotool windowfocus --sync "$installer_window"
# Ponów próbę is the default button.
keys Return
sleep 2
page="$(window_named '^Instalator Merotron$')" || true
if [ -z "$page" ] || [ "$(window_height "$page")" -le 300 ]; then
  fail "Ponów próbę with the program closed did not go on to the installer's pages"
fi
# Anuluj on the page, and Tak to the question whether to leave.
xdotool windowfocus --sync "$page"
keys Escape
keys Return
status=0
wait "$installer_pid" || status=$?
[ "$status" = 1 ] || fail "Anuluj on the first page ended the installer with exit code $status, not 1"
unchanged_since "$work/state-running" "the installer cancelled on its first page"
pass "with its window, the installer asks to close the program: Anuluj ends it (exit code 3), Ponów próbę goes on once it is closed"
wineserver --wait

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program starts, and real key events convert 5 "funty" to
# 2,02752, and to 2.02752 once the regional settings change while it runs.
# It is left running.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_installed any
start_program "$program"
pass "the installed program started"

# The window starts with the focus on the source system list; Tab goes on
# to the selected unit ("funty"), the input box and the result.
keys Tab Tab 5 Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "5 funty gave \"$result\", not 2,02752"
pass "real keys: 5 funty = $result kg"

# The regional settings change while the program runs, as the Control Panel
# changes them; the next result follows. The focus is on the result: back to
# the input box, Enter, and on to the result again.
expect_exit 0 'C:\installer-check\set_decimal_separator.exe .'
xdotool windowfocus --sync "$main_window"
keys shift+Tab Return Tab ctrl+a
result="$(copied_matching '2.02752')" || fail "after the change to a decimal point, 5 funty gave \"$result\""
expect_exit 0 'C:\installer-check\set_decimal_separator.exe ,'
xdotool windowfocus --sync "$main_window"
keys shift+Tab Return Tab ctrl+a
result="$(copied_matching '2,02752')" || fail "after the change back to a comma, 5 funty gave \"$result\""
pass "the separator follows the regional settings while the program runs: 2.02752, then 2,02752"

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "System Info..." shows the message while the registry names no tool, and
# leaving through the menu asks first, in Polish; Tak ends the program.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_installed any
need_program_running
keys F1
[ -n "$(window_named '^O Merotron$')" ] || fail "F1 opened no About dialog"
keys alt+s
# The message has no title of its own: it shows the program's name.
[ -n "$(window_named '^Merotron$')" ] || fail "System Info without a registry value showed no message"
message="$(copied_matching '*System Information Is Unavailable At This Time*')" ||
  fail "System Info without a registry value showed: $message"
keys Return
[ ! -e "$check_dir/marker.txt" ] || fail "something was started without a registry value"
pass "System Info with an empty registry: the message"

# Escape closes the dialog; leaving through the menu asks first, in Polish.
keys Escape
sleep 1
keys alt+p
keys w
# (xdotool matches window names as bytes of the C locale: "Potwierdź" by its ASCII part.)
[ -n "$(window_named '^Potwierd')" ] || fail "Plik, Wyjście asked nothing"
question="$(copied_matching '*Wyjść?*Tak*Nie*')" || fail "leaving asked: $question"
# Tak is the default button.
keys Return
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "Tak did not end the program"
pass "leaving asks \"Wyjść?\" (Tak, Nie), and Tak ends the program"

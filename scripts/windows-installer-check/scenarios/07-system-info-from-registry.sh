# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "System Info..." starts the program that the registry's PATH value names,
# in a normal window (a marker program stands in for the system-information
# tool). The program is left running.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed any
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
  /d 'C:\installer-check\sysinfo_marker.exe' /f >/dev/null 2>&1
start_program "$program"
keys F1
[ -n "$(window_named '^O Merotron$')" ] || fail "F1 opened no About dialog"
keys alt+s
for _ in $(seq 100); do
  [ -e "$check_dir/marker.txt" ] && break
  sleep 0.2
done
[ -e "$check_dir/marker.txt" ] || fail "System Info did not start the program named by PATH"
started="$(tr -d '\r' <"$check_dir/marker.txt")"
[ "$started" = $'C:\\installer-check\\sysinfo_marker.exe\nnormal' ] || fail "the marker reports: $started"
pass "System Info started the program named by the registry, in a normal window"
wine reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null 2>&1
rm -f "$check_dir/marker.txt" "$check_dir/release"

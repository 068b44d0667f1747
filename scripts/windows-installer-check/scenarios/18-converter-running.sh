# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# While merotron-convert.exe runs from the installation, an uninstall, a
# repair and an upgrade end with exit code 3 and change nothing (no working
# folder either); with its window, the installer asks to close
# merotron-convert by its name, and Anuluj ends it with exit code 3.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"
# shellcheck source=SCRIPTDIR/../kills.sh
source "${BASH_SOURCE[0]%/*}/../kills.sh"

need_program_closed
need_installed current
# The converter waits for its input on a pipe that the check holds open.
converter='C:\Program Files\Merotron\merotron-convert.exe'
rm -f "$work/converter-input"
mkfifo "$work/converter-input"
wine "$converter" polskie:funty kilogramy <"$work/converter-input" >>"$work/converter.log" 2>&1 &
converter_pid=$!
exec 7>"$work/converter-input"
wait_for_process "$converter" || fail "merotron-convert.exe did not start"

state >"$work/state-converter"
expect_exit 3 "$(quiet_uninstall HKLM)"
unchanged_since "$work/state-converter" "an uninstall while merotron-convert runs"
[ -z "$(finishing_copies)" ] || fail "an uninstall while merotron-convert runs left $(finishing_copies)"
expect_exit 3 'C:\installer-check\setup.exe /S'
unchanged_since "$work/state-converter" "a repair while merotron-convert runs"
expect_exit 3 'C:\installer-check\newer-setup.exe /S'
unchanged_since "$work/state-converter" "an upgrade while merotron-convert runs"
pass "while merotron-convert runs, an uninstall, a repair and an upgrade end with exit code 3 and change nothing"

# shellcheck disable=SC2119 # the installer starts without arguments here
gui_installer
question="$(wine 'C:\installer-check\window_texts.exe' 'Instalator Merotron' 2>/dev/null | tr -d '\r')"
grep -qF 'Program merotron-convert jest uruchomiony. Zamknij go i wybierz „Ponów próbę”.' <<<"$question" ||
  fail "with merotron-convert running, the installer asked: $question"
cancel_close_question "$work/state-converter" "the installer cancelled while merotron-convert runs"
pass "with its window, the installer asks to close merotron-convert by its name; Anuluj ends it with exit code 3"

# Its input ends: the converter ends.
exec 7>&-
timeout 30 tail --pid="$converter_pid" -f /dev/null || fail "merotron-convert did not end"
rm -f "$work/converter-input"
wineserver --wait

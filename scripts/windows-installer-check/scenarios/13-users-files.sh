# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's files and folders are not the installer's. A file of one of the
# program's names stops an install before it changes anything (exit code 2;
# with the window, a Polish message on the folder page), in a folder of the
# user's choice as in Documents; the user's other files, and folders that
# were there before, outlive an install and an uninstall.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_nothing_installed
own="$drive_c/Moje"
mkdir -p "$own/licenses/Qt"
printf 'moja licencja\r\n' >"$own/LICENSE.txt"
printf 'notatki\r\n' >"$own/notes.txt"
printf 'moja notatka\r\n' >"$own/licenses/Qt/notatka.txt"
state >"$work/state-own"
expect_exit 2 'C:\installer-check\setup.exe /S /D=C:\Moje'
unchanged_since "$work/state-own" "an install beside the user's LICENSE.txt"
# With its window, the folder page says so in Polish: Zainstaluj (after
# Dalej, Zgadzam się and the kind's page) shows the message, and nothing has
# changed. The message box is native: its words are read from its controls.
# (Without a window manager, wine gives that box neither paint nor keys: the
# installer is ended from outside.)
gui_installer '/D=C:\Moje'
xdotool windowfocus --sync "$installer_window"
for _ in 1 2 3 4; do keys Return; done
sleep 1
message="$(wine 'C:\installer-check\window_texts.exe' 'Instalator Merotron' 2>/dev/null | tr -d '\r')"
grep -qF 'W folderze C:\Moje jest już plik „LICENSE.txt”, którego nie zainstalował program Merotron.' <<<"$message" ||
  fail "Zainstaluj beside the user's LICENSE.txt showed: $message"
wineserver --kill
wait "$installer_pid" 2>/dev/null || true
unchanged_since "$work/state-own" "the installer's folder page beside the user's LICENSE.txt"
documents="$(find "$drive_c/users" -maxdepth 2 -path '*/Documents' -type d | head -n 1)"
[ -n "$documents" ] || fail "no Documents folder in the prefix"
documents_windows="C:\\users\\$(basename "$(dirname "$documents")")\\Documents"
cp "$own/LICENSE.txt" "$documents/LICENSE.txt"
state >"$work/state-own"
expect_exit 2 "C:\\installer-check\\setup.exe /S /CURRENTUSER /D=$documents_windows"
unchanged_since "$work/state-own" "an install for the current user beside the user's LICENSE.txt in Documents"
rm "$documents/LICENSE.txt" "$own/LICENSE.txt"
snapshot >"$work/files-own"
expect_exit 0 'C:\installer-check\setup.exe /S /D=C:\Moje'
if [ ! -f "$own/merotron.exe" ] || [ ! -f "$own/licenses/Qt/copyright.txt" ]; then
  fail "not installed into C:\\Moje"
fi
expect_exit 0 "$(quiet_uninstall HKLM)"
uninstalled_within_seconds "$own/uninstall.exe"
wineserver --wait
snapshot | diff "$work/files-own" - >"$work/files-left" ||
  fail "an install and uninstall in C:\\Moje changed the user's files or folders: $(cat "$work/files-left")"
rm -r "$own"
mkdir "$drive_c/Pusty"
expect_exit 0 'C:\installer-check\setup.exe /S /D=C:\Pusty'
expect_exit 0 "$(quiet_uninstall HKLM)"
uninstalled_within_seconds "$drive_c/Pusty/uninstall.exe"
wineserver --wait
if [ ! -d "$drive_c/Pusty" ] || [ -n "$(ls -A "$drive_c/Pusty")" ]; then
  fail "the empty folder C:\\Pusty did not outlive the uninstall"
fi
rmdir "$drive_c/Pusty"
pass "a user's LICENSE.txt stops the install (exit code 2, nothing changed; with the window, the folder page's" \
  "message), in C:\\Moje as in Documents; the user's" \
  "other files and the folders that were there before outlive an install and an uninstall"

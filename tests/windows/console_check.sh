#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# merotron-convert.exe in wine's console, in the Polish code pages 852 (the
# console's, DOS) and 1250 (Windows'): what the screen shows, read back from
# its screen buffer by console_screen.exe, is Polish: the help, the units'
# captions, a header's caption, the input's text and the results. The same
# text through a file is the UTF-8 bytes, as on Linux.
# Usage: console_check.sh WINDOWS_RUN WINE_PREFIX CONSOLE_SCREEN.exe MEROTRON_CONVERT.exe WORK_FOLDER
set -euo pipefail
[ $# -eq 5 ] || { sed -n 's/^# Usage: //p' "$0" >&2; exit 2; }
run="$1" prefix="$2" screen="$3" convert="$4" work="$5"
rm -rf "$work"
mkdir -p "$work"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

failures=0
fail() {
  echo "console check: FAILED: $*" >&2
  failures=$((failures + 1))
}
# What the console's screen shows after the converter ran with these
# arguments, its input from the file $2 ("-" for none), in code page $1.
screen_of() {
  local code_page="$1" input="$2"
  shift 2
  [ "$input" = - ] || input="$(windows_path "$input")"
  "$run" "$prefix" --terminal "$screen" "$code_page" "$input" "$(windows_path "$work/screen.txt")" \
    "$(windows_path "$convert")" "$@" || true
  tr -d '\r' <"$work/screen.txt"
}
# Whether the screen shows the line $3 (whole, as a fixed string).
shows_line() { grep -qxF -- "$3" <<<"$1" || fail "code page $2: the screen shows no line \"$3\"; it shows: $1"; }

printf 'ilość;uwagi\r\n1.3;żyto jare\r\n' >"$work/spis.csv"
for code_page in 852 1250; do
  help="$(screen_of "$code_page" - --help)"
  shows_line "$help" "$code_page" 'Użycie: merotron-convert [OPCJE] Z NA [LICZBA...]'
  grep -qF 'Windows' <<<"$help" || fail "code page $code_page: --help says nothing of the separator on Windows"
  list="$(screen_of "$code_page" - --list)"
  shows_line "$list" "$code_page" '    polskie:łokcie  — Polish ells'
  shows_line "$list" "$code_page" '    metryczne:litry (dm sześć.)  — litres (cubic decimetres)'
  results="$(screen_of "$code_page" - --separator=, polskie:funty metryczne:kilogramy 5 7.5)"
  shows_line "$results" "$code_page" '2,02752'
  shows_line "$results" "$code_page" '3,04128'
  column="$(screen_of "$code_page" "$work/spis.csv" --field 1 --delimiter ';' --header --append --separator=, \
    korce 'metryczne:litry (dm sześć.)')"
  shows_line "$column" "$code_page" 'ilość;uwagi;litry (dm sześć.)'
  grep -qx '1\.3;żyto jare;[0-9]*,[0-9]*' <<<"$column" || fail "code page $code_page: the converted line reads: $column"
  shows_line "$column" "$code_page" 'exit code 0'
done

# Through a file, the same text as UTF-8 bytes: the screen's lines, less
# its own last line, are the file's.
"$run" "$prefix" "$convert" --list >"$work/list.txt"
grep -qF 'polskie:łokcie' "$work/list.txt" || fail "--list through a file holds no UTF-8 \"polskie:łokcie\""
list="$(screen_of 852 - --list)"
diff <(sed 's/ *$//' "$work/list.txt" | sed -e :a -e '/^$/{$d;N;ba' -e '}') \
  <(grep -v '^exit code' <<<"$list" | sed -e :a -e '/^$/{$d;N;ba' -e '}') >"$work/list.diff" ||
  fail "--list on the console differs from --list through a file: $(cat "$work/list.diff")"

[ "$failures" = 0 ] || exit 1
echo "console check: in code pages 852 and 1250 the console shows the help, the captions, the input and the results in Polish; a file gets UTF-8"

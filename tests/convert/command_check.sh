#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a shell runs it: its output, its messages on standard error
# and its exit status, 0 converted, 1 something not converted or not
# written, 2 a usage error.
# Usage: command_check.sh <merotron-convert>
set -uo pipefail
program="$1"
failed=0
export LC_ALL=C

# expect <status> <standard output> <command arguments...>, input from $input
expect() {
    local status="$1" output="$2" got code
    shift 2
    got="$(printf '%s' "$input" | "$program" "$@" 2>/dev/null)"
    code=$?
    if [ "$code" != "$status" ] || [ "$got" != "$output" ]; then
        echo "merotron-convert $*: exit $code, output \"$got\"; expected exit $status, \"$output\""
        failed=1
    fi
}

# expect_message <status> <standard error> <output: null, full or closed>
# <command arguments...>: what a shell shows.
expect_message() {
    local status="$1" message="$2" onto="$3" got code
    shift 3
    case $onto in
    full) got="$("$program" "$@" 2>&1 >/dev/full)" ;;
    closed) got="$("$program" "$@" 2>&1 >&-)" ;;
    *) got="$("$program" "$@" 2>&1 >/dev/null)" ;;
    esac
    code=$?
    if [ "$code" != "$status" ] || [ "$got" != "$message" ]; then
        echo "$*: exit $code, message \"$got\"; expected exit $status, \"$message\""
        failed=1
    fi
}

input=""
expect 0 $'2.02752\n3.04128' --separator=. polskie:funty metryczne:kilogramy 5 7.5
expect 0 "2,02752" --separator , polskie:funty metryczne:kilogramy 5
expect 0 "-128" --separator=. korce litry -1
expect 2 "" korce kilogramy 1
expect 2 "" funty kilogramy 1
expect 2 "" --bogus korce litry
input=$'1\n2,5\n'
expect 0 $'128\n320' --separator=, korce litry
expect 1 $'128\n2,5' --separator=. korce litry
expect 0 $'128\n256' --as-window --separator=, korce litry
expect 1 $'128\n2,5' --strict --separator=. korce litry
expect 1 $'128\n2,5' --as-window --strict --separator=. korce litry
expect 1 "2,5" --as-window --strict korce litry 2,5
# The locale's separator when none is given; C has the full stop.
input=$'0.5\n'
expect 0 "64" korce litry
[ "$("$program" --help | head -n 1)" = "Użycie: merotron-convert [OPCJE] Z NA [LICZBA...]" ] ||
    { echo "--help does not begin with its usage line"; failed=1; }

expect_message 1 'merotron-convert: argument 1: „2,5” nie jest w całości liczbą; bez zmian — okno: Odczytano: 2 (separatorem dziesiętnym jest kropka)' \
    null korce litry 2,5
# A result that cannot be written: a full disk, a closed standard output.
expect_message 1 "merotron-convert: błąd zapisu wyniku: brak miejsca na urządzeniu" full korce litry 5
expect_message 1 "merotron-convert: błąd zapisu wyniku: strumień zamknięty" closed korce litry 5
expect_message 1 "merotron-convert: błąd zapisu wyniku: brak miejsca na urządzeniu" full --list
# Text in UTF-16 (here as PowerShell's ">" writes it) is refused whole.
got="$(printf '\377\3765\000\r\000\n\000' | "$program" korce litry 2>/dev/null)"
code=$?
if [ "$code" != 2 ] || [ -n "$got" ]; then
    echo "UTF-16 input: exit $code, output \"$got\""
    failed=1
fi
# A reader that stops early is not told.
message="$(seq 200000 | "$program" korce litry 2>&1 | head -n 1)"
[ "$message" = "128" ] || { echo "a closed pipe gives \"$message\""; failed=1; }
exit "$failed"

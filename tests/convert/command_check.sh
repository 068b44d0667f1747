#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a shell runs it: its output, its messages on standard error
# and its exit status, 0 converted, 1 a strict fault, 2 a usage error.
# Usage: command_check.sh <merotron-convert>
set -uo pipefail
program="$1"
failed=0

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

input=""
expect 0 $'2.02752\n3.04128' --separator=. polskie:funty metryczne:kilogramy 5 7.5
expect 0 "2,02752" --separator , polskie:funty metryczne:kilogramy 5
expect 0 "-128" --separator=. korce litry -1
expect 2 "" korce kilogramy 1
expect 2 "" funty kilogramy 1
expect 2 "" --bogus korce litry
input=$'1\n2,5\n'
expect 0 $'128\n256' --separator=. korce litry
expect 1 "128" --strict --separator=. korce litry
# The locale's separator when none is given; C has the full stop.
input=$'0.5\n'
LC_ALL=C expect 0 "64" korce litry
[ "$(LC_ALL=C "$program" --help | head -n 1)" = "Użycie: merotron-convert [OPCJE] Z NA [LICZBA...]" ] ||
    { echo "--help does not begin with its usage line"; failed=1; }
message="$(printf '2,5\n' | "$program" korce litry 2>&1 >/dev/null)"
[ "$message" = "merotron-convert: wiersz 1: Odczytano: 2 (separatorem dziesiętnym jest kropka)" ] ||
    { echo "the warning reads \"$message\""; failed=1; }
exit "$failed"

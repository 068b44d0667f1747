#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion as bash runs it: options, and unit names completed
# after the colon that bash breaks words at, with a caption's space escaped.
# Usage: completion_check.sh <completion script> <merotron-convert>
set -euo pipefail
# shellcheck source=/dev/null # the completion script under test, named by the caller
source "$1"
program="$2"

failed=0
# complete <the line up to the cursor> <expected replies, one per line>
complete_line() {
    local COMP_LINE="$1" COMP_POINT=${#1} COMP_WORDS COMP_CWORD COMPREPLY=()
    read -r -a COMP_WORDS <<<"${1//:/ : }"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    [[ $1 == *: ]] && COMP_WORDS+=("")
    COMP_WORDS[0]="$program"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _merotron_convert
    local got
    got="$(printf '%s\n' "${COMPREPLY[@]}")"
    if [ "$got" != "$2" ]; then
        echo "completing \"$1\": got \"$got\", expected \"$2\""
        failed=1
    fi
}

complete_line "merotron-convert --str" "--strict"
complete_line "merotron-convert polskie:ko" "korce"
complete_line "merotron-convert polskie:sznury" "sznury\\ miernicze"
complete_line "merotron-convert korce metryczne:li" "litry\\ \\(dm\\ sześć.\\)"
exit "$failed"

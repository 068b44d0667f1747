# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of merotron-convert: its options and their values, and the
# unit names as system:caption, as a caption alone where it names one unit,
# and in ASCII letters (polskie:lokcie), with a caption's spaces and
# parentheses escaped.

# The words offered. The build fills them in from the program's table of
# options and from its units: each option's values as "option=value", and
# each unit's names beside their ASCII spellings, one for one.
_merotron_convert_options=()
_merotron_convert_takes_value=()
_merotron_convert_values=()
_merotron_convert_units=()
_merotron_convert_units_ascii=()

_merotron_convert() {
    local line=${COMP_LINE:0:COMP_POINT}
    # The shell word at the cursor as typed, its escapes and all.
    local raw=
    [[ $line =~ ((\\.|[^[:space:]\\])*)$ ]] && raw=${BASH_REMATCH[1]}
    # Readline replaces only what follows the last character that breaks
    # words (the colon of system:caption, the = of --separator=,): the
    # replies leave what stands before it alone.
    local breaks=${COMP_WORDBREAKS-$' \t\n"\'@><=;|&(:'} head='' at char
    for ((at = 0; at < ${#raw}; at++)); do
        char=${raw:at:1}
        if [[ $char == "\\" ]]; then
            ((at++))
        elif [[ $char != [[:space:]] && $breaks == *"$char"* ]]; then
            head=${raw:0:at+1}
        fi
    done
    local typed=${raw//\\/} before=${head//\\/}
    local previous=${line%"$raw"}
    previous=${previous%"${previous##*[![:space:]]}"}
    previous=${previous##*[[:space:]]}

    local words=() word index
    if [[ " ${_merotron_convert_takes_value[*]} " == *" $previous "* ]]; then
        for word in "${_merotron_convert_values[@]}"; do
            [[ $word == "$previous="* ]] && words+=("${word#"$previous="}")
        done
    elif [[ $typed == -*=* ]]; then
        words=("${_merotron_convert_values[@]}")
    elif [[ $typed == -* ]]; then
        words=("${_merotron_convert_options[@]}")
    else
        # A name as the window writes it, or else in ASCII letters as typed.
        for index in "${!_merotron_convert_units[@]}"; do
            word=${_merotron_convert_units[index]}
            [[ $word == "$typed"* ]] || word=${_merotron_convert_units_ascii[index]}
            words+=("$word")
        done
    fi

    COMPREPLY=()
    local special
    for word in "${words[@]}"; do
        [[ $word == "$typed"* ]] || continue
        word=${word#"$before"}
        for special in "\\" ' ' '(' ')' "'" '"' ';' '&' '|' '<' '>' '$' '`' '!' '*' '?' '[' ']' '#' '~'; do
            word=${word//"$special"/\\$special}
        done
        COMPREPLY+=("$word")
    done
    return 0
}
complete -F _merotron_convert merotron-convert

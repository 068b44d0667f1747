# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of merotron-convert: its options, and the unit names that
# the program itself lists (merotron-convert --names), with the spaces and
# parentheses of a caption escaped.

_merotron_convert() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    --field) return 0 ;;
    --delimiter)
        COMPREPLY=($(compgen -W 'tab , ;' -- "$cur"))
        return 0
        ;;
    --separator)
        COMPREPLY=($(compgen -W '. ,' -- "$cur"))
        return 0
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--field --delimiter --append --header --strict --separator= --list --names
            --help --version' -- "$cur"))
        [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
        return 0
    fi

    # The whole name typed so far: bash breaks words at the colon, and the
    # caption may hold escaped spaces.
    local line=${COMP_LINE:0:COMP_POINT} typed=
    [[ $line =~ ((\\.|[^[:space:]\\])*)$ ]] && typed=${BASH_REMATCH[1]}
    typed=${typed//\\/}
    local token=${cur//\\/}
    local before=${typed%"$token"}
    local name special
    COMPREPLY=()
    while IFS= read -r name; do
        [[ $name == "$typed"* ]] || continue
        name=${name#"$before"}
        for special in ' ' '(' ')' "'"; do
            name=${name//"$special"/\\$special}
        done
        COMPREPLY+=("$name")
    done < <("${COMP_WORDS[0]}" --names 2>/dev/null)
    return 0
}
complete -F _merotron_convert merotron-convert

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any finding of Debian's shellcheck, at its default level, in the
# shell scripts of scripts/, .ci/, tests/, cmake/ and convert/ (the bash
# completion): every file there named *.sh or *.bash, or starting with a
# shell's #! line, or marked "# shellcheck shell=..." (the files that others
# source). An exception is written beside its line as
# "# shellcheck disable=SCxxxx # why".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh shellcheck

is_shell_script() {
  case "$1" in
    *.sh | *.bash) return 0 ;;
  esac
  head -n 1 "$1" | grep -Eq '^#!.*[/ ](ba|da|k)?sh( |$)' ||
    head -n 5 "$1" | grep -Eq '^# shellcheck shell='
}
scripts=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && is_shell_script "$file" && scripts+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- scripts .ci tests cmake convert | sort -zu)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts found" >&2; exit 1; }

# Every exception says why, after a second #.
directive='#[[:space:]]*shellcheck[[:space:]]+disable=SC[0-9]{4}(,SC[0-9]{4})*'
unexplained="$(grep -nE "$directive" "${scripts[@]}" | grep -vE "${directive}[[:space:]]+#[[:space:]]*[^[:space:]]" || true)"
if [ -n "$unexplained" ]; then
  printf '%s\n' "$unexplained" >&2
  echo "shell check: FAILED: each exception above needs its reason: # shellcheck disable=SCxxxx # why" >&2
  exit 1
fi
if ! shellcheck "${scripts[@]}"; then
  echo "shell check: FAILED: shellcheck's findings above" >&2
  exit 1
fi
echo "shell check: ${#scripts[@]} shell scripts without a finding"

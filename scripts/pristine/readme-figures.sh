# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds what the README says a command installs on a fresh Debian 12 against
# what the pristine check measured, in the README's own words, so that a
# figure that has changed is seen. Sourced by scripts/pristine/measure.sh.

# readme_figures NAME PACKAGES DOWNLOAD DISK: for a command whose figures the
# README gives, prints its sentence and whether it says what was measured,
# and adds a line to the summary when it does not.
readme_figures() {
  local measured pattern stated
  measured="\`$1\` installs $2 packages, $3 MB to download and $4 MB on disk"
  pattern="\`$(sed 's/[.[\*^$/]/\\&/g' <<<"$1")\` installs [0-9]+ packages, [0-9]+ MB to download and [0-9]+ MB on disk"
  stated="$(tr '\n' ' ' <README.md | tr -s ' ' | grep -oE "$pattern" | head -n 1 || true)"
  [ -n "$stated" ] || return 0
  if [ "$stated" = "$measured" ]; then
    echo "== README.md says so: $measured"
  else
    echo "== README.md says \"$stated\"; measured: \"$measured\": change README.md"
    summary+=("README.md differs for $1: it says \"$stated\", measured \"$measured\"")
  fi
}

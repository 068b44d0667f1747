#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after a build in build/: the install into
# ~/.local and the README's removal command, which must leave no file behind
# in the user's home (empty folders are listed, not failed).
set -euo pipefail
before="$(mktemp)" after="$(mktemp)"
find ~ -path ~/merotron -prune -o -print | sort >"$before"
cmake --install build --prefix ~/.local
test -x ~/.local/bin/merotron
echo "== installed $(wc -l <build/install_manifest.txt) files; removing them"
xargs -d "\n" rm -f -- <build/install_manifest.txt
find ~ -path ~/merotron -prune -o -print | sort >"$after"
left="$(comm -13 "$before" "$after")"
files="$(while read -r path; do [ -z "$path" ] || [ -d "$path" ] || echo "$path"; done <<<"$left")"
[ -z "$files" ] || { echo "files left behind:"; echo "$files"; exit 1; }
[ -z "$left" ] || { echo "no file left behind; empty folders left:"; echo "$left"; }

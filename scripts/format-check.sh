#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ source that clang-format (Debian's, version 14) would
# change under the root .clang-format, and names each. `clang-format -i FILE`
# formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format

# The tracked sources and any new ones not ignored.
mapfile -d '' sources < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c' '*.hpp' '*.cc' |
  sort -zu)
[ ${#sources[@]} -gt 0 ] || { echo "no C++ sources found" >&2; exit 1; }
# The files that vanished from the work tree (deleted, not yet committed) are not checked.
present=()
for source in "${sources[@]}"; do
  [ -f "$source" ] && present+=("$source")
done
if ! clang-format --dry-run -Werror "${present[@]}"; then
  echo "format check: FAILED: the files above are not formatted by .clang-format (clang-format -i FILE formats one)" >&2
  exit 1
fi
echo "format check: ${#present[@]} C++ sources formatted as .clang-format says"

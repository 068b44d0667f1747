#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder with CPack in a scratch folder,
# checks that it holds each given path, does not depend on Qt's SVG library
# and recommends Qt's translations rather than requiring them, and runs
# lintian on it: any error or warning fails.
# Exits 77 (skipped) where CPack, dpkg-deb or lintian is missing.
# Usage: check_package.sh <build folder> <scratch folder> <installed path>...
set -euo pipefail
build="$1"
scratch="$2"
shift 2

for tool in cpack dpkg-deb lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
debs=("$scratch"/merotron_*.deb)
deb="${debs[0]}"

failed=0
contents="$(dpkg-deb --contents "$deb" | awk '{ print $6 }')"
for path in "$@"; do
  if ! grep -qxF "./${path#/}" <<<"$contents"; then
    echo "the package lacks /${path#/}"
    failed=1
  fi
done

depends="$(dpkg-deb --field "$deb" Depends)"
recommends="$(dpkg-deb --field "$deb" Recommends)"
if [[ "$depends" == *libqt6svg* ]]; then
  echo "the package depends on Qt's SVG library, which the program no longer uses: $depends"
  failed=1
fi
if [[ "$depends" == *qt6-translations-l10n* ]]; then
  echo "the package requires qt6-translations-l10n: $depends"
  failed=1
fi
if [[ "$recommends" != *qt6-translations-l10n* ]]; then
  echo "the package does not recommend qt6-translations-l10n: $recommends"
  failed=1
fi

# Every tag is shown, information included; errors and warnings fail.
status=0
report="$(lintian --display-info --fail-on error,warning "$deb" 2>&1)" || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || failed=1
exit "$failed"

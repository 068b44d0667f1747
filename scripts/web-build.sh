#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page into build-web/site and runs its tests: the core's tests
# under node's WASI, the bridge's under node, and the page's in the system's
# Chromium, with axe-core's accessibility audit. Installs what is missing
# from Debian's packages, and the browser tests' two npm packages (the
# browser's driver and the audit) from web/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --web
command -v node >/dev/null || scripts/install-deps.sh --web nodejs
command -v npm >/dev/null || scripts/install-deps.sh --web npm

# The lockfile names each package by version and digest only: npm fetches
# from whatever registry this machine is set up for.
if grep -Eq '"resolved"|://' web/package-lock.json; then
  echo "web/package-lock.json names a download address; remove it" >&2
  exit 1
fi
# No package's install scripts run: the tests need none.
npm ci --prefix web --ignore-scripts --no-audit --no-fund --loglevel=error

cmake --preset web
cmake --build --preset web -j 8
ctest --preset web -j 8

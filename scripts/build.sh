#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the program, and its tests unless --no-tests is
# given, in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=ON
[ "${1:-}" = "--no-tests" ] && tests=OFF
cmake --preset default -DMEROTRON_BUILD_TESTS=$tests
cmake --build --preset default -j "$(nproc)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after scripts/web-build.sh: what Orca says
# of the page. Installs what the screen reader check needs, configures the
# page's build again so that it has the check, and runs it; a check left out
# for want of a tool is an error here.
set -euo pipefail
scripts/install-deps.sh --speech
cmake --preset web >/dev/null
ctest --preset web -R '^web_screen_reader_check$' --no-tests=error --output-on-failure

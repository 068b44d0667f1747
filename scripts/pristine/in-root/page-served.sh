#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after scripts/web-build.sh: serves
# build-web/site on a free loopback port and converts a number on the page
# in Chromium (page-check.mjs).
set -euo pipefail
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server --bind 127.0.0.1 "$port" --directory build-web/site >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
node scripts/pristine/in-root/page-check.mjs "http://127.0.0.1:$port/"

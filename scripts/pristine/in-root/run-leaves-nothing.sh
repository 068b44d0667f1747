#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user: scripts/run.sh, and then whatever it left
# running. run.sh execs xvfb-run, which ends when the program does; this
# shell outlives it, so that what run.sh left running is seen and printed as
# "left running: ...". A process that has ended but is not yet reaped (its
# parent gone, the namespace's first process not waiting for it) counts as
# ended.
# No -e: run.sh ends with the status of the program, which is ended by a signal.
set -uo pipefail
scripts/run.sh
echo "run.sh ended: $?"
left=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  left="$(for process in /proc/[0-9]*; do awk '$3 != "Z" { print $2 }' "$process/stat" 2>/dev/null; done |
    grep -E '^\((Xvfb|merotron|xvfb-run|xauth)\)$' || true)"
  [ -z "$left" ] && break
  sleep 0.5
done
[ -z "$left" ] || echo "left running: $(paste -sd " " <<<"$left")"

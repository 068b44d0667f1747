#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, with the package installed: starts the
# menu entry's Exec, its field codes left out, under xvfb-run, and prints
# "process N" for the program, which the pristine check ends.
set -euo pipefail
command="$(sed -n "s/^Exec=//p" /usr/share/applications/merotron.desktop | head -n 1 | sed "s/ *%[a-zA-Z]//g")"
echo "Exec: $command"
# The entry's command line runs as its menu would run it: that is the check.
xvfb-run -a sh -c "echo \"process \$\$\"; exec $command"

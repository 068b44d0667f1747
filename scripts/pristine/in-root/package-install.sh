#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after scripts/package.sh: notes every file
# of the system (for package-remove.sh to compare with), then installs the
# .deb with apt.
set -euo pipefail
sudo find /usr /etc /opt /var/lib/dpkg/alternatives -xdev | sort >~/system-before
debs=(build-package/merotron_*_amd64.deb)
sudo apt install -y "./${debs[0]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a pristine root, as its user, after package-install.sh: removes the
# package with apt, which must leave the system's files as they were before
# the install, no more and no fewer.
set -euo pipefail
sudo apt remove -y merotron
if dpkg-query -W -f="\${db:Status-Abbrev}\n" merotron 2>/dev/null | grep -q "^[ir]"; then
  echo "merotron is still known to dpkg: $(dpkg-query -W -f="\${db:Status-Abbrev}" merotron)"
  exit 1
fi
sudo find /usr /etc /opt /var/lib/dpkg/alternatives -xdev | sort >~/system-after
left="$(comm -13 ~/system-before ~/system-after)"
gone="$(comm -23 ~/system-before ~/system-after)"
[ -z "$left" ] || { echo "left behind:"; echo "$left"; }
[ -z "$gone" ] || { echo "removed with it:"; echo "$gone"; }
[ -z "$left$gone" ]

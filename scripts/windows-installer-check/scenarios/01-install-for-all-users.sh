# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A silent install of the older version for all users puts the program, its
# licence texts, the Start-menu entry and the Add/Remove Programs entry in
# place.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"

need_nothing_installed
expect_exit 0 'C:\installer-check\older-setup.exe /S /ALLUSERS'
for file in merotron.exe merotron-convert.exe uninstall.exe LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt \
  licenses/Qt/GPL-2.0-only.txt licenses/Qt/copyright.txt; do
  [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
[ -f "$start_entry" ] || fail "no Start-menu entry Merotron"
[ -z "$(find "$install_dir" -name '~*')" ] || fail "the install left its working folders behind"
pass "installed under Program Files with the licence texts and a Start-menu entry"

[ "$(value_of HKLM DisplayName)" = "Merotron" ] || fail "DisplayName: $(value_of HKLM DisplayName)"
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$older_installer")" ] ||
  fail "DisplayVersion: $(value_of HKLM DisplayVersion)"
[ -n "$(value_of HKLM Publisher)" ] || fail "no Publisher"
[[ "$(value_of HKLM URLInfoAbout)" == https://* ]] || fail "URLInfoAbout: $(value_of HKLM URLInfoAbout)"
[ "$(value_of HKLM InstallDate)" = "$(date +%Y%m%d)" ] || fail "InstallDate: $(value_of HKLM InstallDate)"
[ "$(value_of HKLM InstallLocation)" = 'C:\Program Files\Merotron' ] ||
  fail "InstallLocation: $(value_of HKLM InstallLocation)"
value_of HKLM DisplayIcon | grep -q 'merotron.exe' || fail "DisplayIcon: $(value_of HKLM DisplayIcon)"
value_of HKLM UninstallString | grep -q 'uninstall.exe' || fail "UninstallString: $(value_of HKLM UninstallString)"
size=$(($(value_of HKLM EstimatedSize)))
[ "$size" -gt 1000 ] || fail "EstimatedSize: $size KiB"
key_absent "HKCU\\$uninstall_key" "an install for all users wrote an entry under HKCU"
pass "registered in Add/Remove Programs: $(value_of HKLM DisplayName) $(value_of HKLM DisplayVersion)," \
  "$(value_of HKLM Publisher), $size KiB, $(value_of HKLM URLInfoAbout), installed $(value_of HKLM InstallDate)"

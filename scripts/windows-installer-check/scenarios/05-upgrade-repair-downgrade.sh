# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An upgrade replaces every file in place, a damaged one included; the same
# version again repairs; an older one is refused with exit code 4 and
# changes nothing.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed older
echo damaged >"$install_dir/LICENSE.txt"
rm "$install_dir/licenses/Qt/GPL-2.0-only.txt"
expect_exit 0 'C:\installer-check\setup.exe /S'
[ "$(value_of HKLM DisplayVersion)" = "$(version_of "$installer")" ] ||
  fail "after the upgrade, DisplayVersion: $(value_of HKLM DisplayVersion)"
cmp -s "$install_dir/LICENSE.txt" "$licence" || fail "the upgrade did not replace LICENSE.txt"
[ -f "$install_dir/licenses/Qt/GPL-2.0-only.txt" ] || fail "the upgrade did not put back GPL-2.0-only.txt"
[ "$(value_of HKLM InstallLocation)" = 'C:\Program Files\Merotron' ] ||
  fail "after the upgrade, InstallLocation: $(value_of HKLM InstallLocation)"
[ -z "$(find "$install_dir" -name '~*')" ] || fail "the upgrade left its working folders behind"
pass "upgrade from $(version_of "$older_installer") to $(version_of "$installer") in place, files replaced"

# The same version again repairs.
rm "$install_dir/merotron.exe"
expect_exit 0 'C:\installer-check\setup.exe /S'
[ -f "$install_dir/merotron.exe" ] || fail "installing the same version again did not repair merotron.exe"
pass "the same version again repairs the installation"

# An older version is refused and changes nothing.
state >"$work/state-installed"
expect_exit 4 'C:\installer-check\older-setup.exe /S'
unchanged_since "$work/state-installed" "a downgrade"
pass "a downgrade to $(version_of "$older_installer") is refused with exit code 4 and changes nothing"

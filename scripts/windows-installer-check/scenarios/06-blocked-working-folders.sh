# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An upgrade or uninstall that cannot write or move a file ends with exit
# code 2 and changes nothing.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../display.sh
source "${BASH_SOURCE[0]%/*}/../display.sh"

need_program_closed
need_installed any

# What cannot be written or moved leaves the installation as it was, and the
# silent run says so with exit code 2. A file with the name of one of the
# installer's working folders stands in the way, at each step of the run up
# to its last, the commit; a damaged file shows whether anything was
# replaced all the same.
echo damaged >"$install_dir/LICENSE.txt"
for blocker in '~merotron-new' '~merotron-old' '~merotron-undo' '~merotron-done'; do
  touch "$install_dir/$blocker"
  state >"$work/state-blocked"
  expect_exit 2 'C:\installer-check\newer-setup.exe /S'
  unchanged_since "$work/state-blocked" "an upgrade stopped by $blocker"
  rm "$install_dir/$blocker"
done
touch "$install_dir/~merotron-old"
state >"$work/state-blocked"
expect_exit 2 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-blocked" "an uninstall that could not start its journal"
rm "$install_dir/~merotron-old"
touch "$install_dir/~merotron-done"
state >"$work/state-blocked"
expect_exit 2 '"C:\Program Files\Merotron\uninstall.exe" /S _?=C:\Program Files\Merotron'
unchanged_since "$work/state-blocked" "an uninstall that could not commit"
rm "$install_dir/~merotron-done"
pass "an upgrade that cannot write or swap its files, and an uninstall that cannot move them, end with exit code 2 and change nothing"

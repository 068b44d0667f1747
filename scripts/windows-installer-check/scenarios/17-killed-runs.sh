# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills at random instants. Each round installs the older version anew,
# upgrades it and uninstalls it, each run killed at a random instant within
# the usual life of its process as measured first (one kill in three within
# its last 40 %, one within the swap, some tens of ms once ~merotron-undo
# appears); then merotron.exe must be complete (byte for byte one of
# an installation; a new install or an uninstall may also have none), and
# the next run must finish or undo the interrupted one: the files are those
# of the entry's version, and nothing named ~merotron-* is left. Every other
# round the interrupted upgrade is followed by the (killed) uninstall itself,
# which finishes or undoes it first.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../kills.sh
source "${BASH_SOURCE[0]%/*}/../kills.sh"

need_nothing_installed
kill_rounds=12
install_ms=0 upgrade_ms=0 uninstall_ms=0
timed install_ms 'C:\installer-check\older-setup.exe' /S "/D=$kill_dir"
files_of "$kill_path" >"$work/files-older"
timed upgrade_ms 'C:\installer-check\setup.exe' /S
files_of "$kill_path" >"$work/files-current"
cp "$kill_path/merotron.exe" "$work/merotron.exe"
timed uninstall_ms "$kill_dir\\uninstall.exe" /S "_?=$kill_dir"
uninstalled_within_seconds "$drive_c/Zabite"
interrupted=0
kills=0
kill_steps=()
stalled_copies=0
kills_started=$SECONDS
for round in $(seq "$kill_rounds"); do
  run_killed "$install_ms" 'C:\installer-check\older-setup.exe' /S "/D=$kill_dir"
  program_whole may-lack "an install killed"
  expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
  installed_whole older "an install after a killed one (round $round)"
  leftovers_gone "an install after a stalled finishing copy (round $round)"
  run_killed "$upgrade_ms" 'C:\installer-check\setup.exe' /S
  program_whole must-have "an upgrade killed"
  if [ $((round % 2)) = 1 ]; then
    expect_exit 0 'C:\installer-check\setup.exe /S'
    installed_whole current "an upgrade after a killed one (round $round)"
  fi
  command="$(quiet_uninstall HKLM)"
  run_killed "$uninstall_ms" "$kill_dir\\uninstall.exe" /S "_?=$kill_dir"
  program_whole may-lack "an uninstall killed"
  # Killed after its commit point, the uninstall may have started its copy
  # that removes uninstall.exe: that copy is given a few seconds, and while
  # it runs the command is not started, since uninstall.exe may go between
  # the test for it and its start (cmd then ends with 9009, "not found").
  # Otherwise the same command, run from the folder as it was registered,
  # finishes or undoes the interrupted uninstall, and uninstalls.
  for _ in $(seq 50); do
    if [ -z "$(copies_of_prefix)" ] &&
      { [ ! -e "$kill_path/~merotron-done" ] || [ ! -e "$kill_path/uninstall.exe" ]; }; then break; fi
    sleep 0.2
  done
  [ ! -e "$kill_path/uninstall.exe" ] || expect_exit 0 "$command"
  all_gone "an uninstall after a killed one (round $round)"
done
if [ "${leftovers_expected:-0}" = 1 ]; then
  # The next run after the last round's stalled copy.
  expect_exit 0 "C:\\installer-check\\setup.exe /S /D=$kill_dir"
  expect_exit 0 "$(quiet_uninstall HKLM)"
  uninstalled_within_seconds "$drive_c/Zabite"
  leftovers_gone "an install and uninstall after a stalled finishing copy"
fi
nothing_left "the killed runs and those after them"
echo "installer check: runs of ${install_ms}, ${upgrade_ms} and ${uninstall_ms} ms; the steps that the kills stopped at (working folders left):"
printf '%s\n' "${kill_steps[@]}" | sort | uniq -c
pass "$kills runs killed at random instants ($interrupted of them before their end): merotron.exe" \
  "always complete, the next run finished or undid each, nothing left ($((SECONDS - kills_started)) s;" \
  "$stalled_copies stalled copies ended)"

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The uninstaller's finishing copy (merotron-uninstall.exe /S /FINISH=...),
# killed at random instants within its usual life: the committed uninstall
# is finished all the same by the next run (an install into another
# folder), which leaves nothing of it: no folder, no record of its folder,
# no copy in the temporary folder.
# shellcheck source=SCRIPTDIR/../prefix.sh
source "${BASH_SOURCE[0]%/*}/../prefix.sh"
# shellcheck source=SCRIPTDIR/../kills.sh
source "${BASH_SOURCE[0]%/*}/../kills.sh"

need_nothing_installed
copy_rounds=8
# Starts the uninstall in place in the folder for killed runs, and waits (up
# to 10 s) until its finishing copy runs.
start_uninstall_until_copy() {
  wine "$kill_dir\\uninstall.exe" /S "_?=$kill_dir" >>"$work/commands.log" 2>&1 &
  uninstall_pid=$!
  for _ in $(seq 1000); do
    [ -n "$(copies_of_prefix)" ] && return 0
    sleep 0.01
  done
  fail "the uninstall started no finishing copy"
}
uninstall_ended() {
  local status=0
  wait "$uninstall_pid" || status=$?
  [ "$status" = 0 ] || fail "the uninstall whose finishing copy was killed: exit code $status"
}

# The copy's usual life, from when its process appears until it ends.
expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
start_uninstall_until_copy
appeared=$(date +%s%N)
while [ -n "$(copies_of_prefix)" ]; do sleep 0.01; done
copy_ms=$((($(date +%s%N) - appeared) / 1000000))
uninstall_ended
uninstalled_within_seconds "$drive_c/Zabite"

killed_copies=0
stalled_cleaners=0
copy_leftovers=()
for round in $(seq "$copy_rounds"); do
  expect_exit 0 "C:\\installer-check\\older-setup.exe /S /D=$kill_dir"
  start_uninstall_until_copy
  delay=$((RANDOM * copy_ms / 32768))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  for process in $(copies_of_prefix); do
    kill -KILL "$process" 2>/dev/null && killed_copies=$((killed_copies + 1))
  done
  uninstall_ended
  key_absent "HKLM\\$uninstall_key" "a committed uninstall whose copy was killed at $delay ms kept the entry"
  left="$(cd "$drive_c" && find Zabite -mindepth 2 -maxdepth 2 -printf '%f ' 2>/dev/null)" || true
  [ -z "$(finishing_copies)" ] || left+="and the copy"
  copy_leftovers+=("${left:-nothing}")
  # The next run: an install for all users into Program Files.
  expect_exit 0 'C:\installer-check\setup.exe /S /ALLUSERS'
  [ ! -e "$drive_c/Zabite" ] ||
    fail "after a finishing copy killed at $delay ms (round $round), the next run left $(find "$drive_c/Zabite")"
  key_absent 'HKLM\Software\Merotron' \
    "after a finishing copy killed at $delay ms (round $round), the next run left the record of its folder"
  finishing_copies_gone "the next run after a finishing copy killed at $delay ms (round $round)"
  end_stalled_cleaners
  expect_exit 0 "$(quiet_uninstall HKLM)"
  uninstalled_within_seconds "$install_dir"
done
nothing_left "the killed finishing copies and the runs after them"
echo "installer check: the finishing copy lives ${copy_ms} ms; what its kills left (before the next run):"
printf '%s\n' "${copy_leftovers[@]}" | sort | uniq -c
pass "$copy_rounds finishing copies killed at random instants ($killed_copies before their end): the next run" \
  "finished each committed uninstall and left nothing ($stalled_cleaners stalled command processors ended)"

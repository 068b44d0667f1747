# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer check's kill harness. wine runs a Windows program as a
# process of its own, started by start.exe (the process that "wine" becomes),
# which waits for it: a run is timed from when its own process appears, and
# killed (with start.exe, as ending a process tree would) at a random instant
# within that time, one kill in three within its last 40 %, one within the
# swap. What a kill left is then checked, and any stalled copy of the
# uninstaller ended.
# Sourced by scripts/windows-installer-check.sh and by the scenarios that kill.
# shellcheck source=SCRIPTDIR/prefix.sh
source "${BASH_SOURCE[0]%/*}/prefix.sh"

files_of() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
# The processes of this prefix whose command lines match the pattern $1.
prefix_processes() {
  local process
  for process in $(pgrep -f -- "$1"); do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$process/environ" 2>/dev/null && echo "$process"
  done
  return 0
}
# Those that run the program $1 (its Windows path).
# shellcheck disable=SC2001 # one sed escapes every character that a regular expression reads
processes_of() { prefix_processes "^$(sed 's/[][\\.*^$]/\\&/g' <<<"$1") "; }
# Waits (up to 10 s) until the program $1 runs as a process of its own.
wait_for_process() {
  for _ in $(seq 1000); do
    [ -n "$(processes_of "$1")" ] && return 0
    sleep 0.01
  done
  return 1
}
# Runs the command to its end and sets the variable $1 to the life of its
# program's process in ms, from when it appears.
timed() {
  local appeared status=0
  wine "${@:2}" >>"$work/commands.log" 2>&1 &
  local pid=$!
  wait_for_process "$2" || fail "${*:2} did not start"
  appeared=$(date +%s%N)
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "${*:2}: exit code $status"
  printf -v "$1" '%d' $((($(date +%s%N) - appeared) / 1000000))
}
# Runs the command, killed after a random time within the life of its
# program's process, $1 ms.
run_killed() {
  local length="$1" delay
  shift
  wine "$@" >>"$work/commands.log" 2>&1 &
  local pid=$!
  kills=$((kills + 1))
  wait_for_process "$1" || true
  case $((kills % 3)) in
    0) delay=$((RANDOM * length / 32768)) ;;
    1) delay=$((length * 6 / 10 + RANDOM * length * 4 / 10 / 32768)) ;;
    *)
      # Within the swap, which is over in some tens of ms: once it has
      # begun, after up to 60 ms.
      for _ in $(seq $((length / 5))); do
        [ -e "$kill_path/~merotron-undo" ] && break
        sleep 0.005
      done
      delay=$((RANDOM * 60 / 32768))
      ;;
  esac
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  # The program's process and start.exe are killed, as ending a process
  # tree would.
  local process
  for process in $(processes_of "$1"); do
    kill -KILL "$process" 2>/dev/null && interrupted=$((interrupted + 1))
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Which step the kill stopped at, for the summary.
  local step
  step="$(cd "$drive_c" && find Zabite -maxdepth 2 -name '~merotron-*' -printf '%f ' 2>/dev/null)" || true
  kill_steps+=("${step:-none}")
}
# merotron.exe after a kill: complete, or (with "may-lack") missing.
program_whole() {
  if [ -e "$kill_path/merotron.exe" ]; then
    cmp -s "$kill_path/merotron.exe" "$work/merotron.exe" || fail "$2 left an incomplete merotron.exe"
  elif [ "$1" != may-lack ]; then
    fail "$2 left no merotron.exe"
  fi
}
installed_whole() {
  [ -z "$(find "$drive_c/Zabite" -name '~merotron-*')" ] || fail "$2 left $(find "$drive_c/Zabite" -name '~merotron-*')"
  files_of "$kill_path" | diff "$work/files-$1" - >"$work/files-differ" ||
    fail "$2: the files are not those of the $1 version: $(cat "$work/files-differ")"
  [ "$(value_of HKLM DisplayVersion)" = "$(version_of "$([ "$1" = older ] && echo "$older_installer" || echo "$installer")")" ] ||
    fail "$2: the entry names version $(value_of HKLM DisplayVersion)"
  [ -f "$start_entry" ] || fail "$2: no Start-menu entry"
}
all_gone() {
  # After a kill, the next run may first wait out what the killed one held.
  gone_within_seconds "$drive_c/Zabite" 30
  key_absent "HKLM\\$uninstall_key" "$1 left the entry"
  [ ! -e "$start_entry" ] || fail "$1 left the Start-menu entry"
  key_absent 'HKLM\Software\Merotron' "$1 left the record of its folder"
  if end_stalled_copies; then
    finishing_copies_gone "$1"
  else
    # A stalled copy never arranged its own removal: the next run removes
    # its folder (see leftovers_gone).
    leftovers_expected=1
  fi
}
# After the run that follows a round with a stalled copy: that copy's folder
# is gone.
leftovers_gone() {
  if [ "${leftovers_expected:-0}" = 1 ]; then
    finishing_copies_gone "$1"
    leftovers_expected=0
  fi
}
# An uninstaller killed as it started its copy that removes uninstall.exe
# can leave that copy stalled before its first instruction, waiting for good
# on the process that started it (as a process created suspended would on
# Windows). It holds nothing but its own file in the temporary folder; once
# the folder is gone it is ended here, counted, so that wine can end. Fails
# (returns 1) if there was one.
copies_of_prefix() { prefix_processes 'merotron-uninstall\.exe /S /FINISH'; }
end_stalled_copies() {
  for _ in $(seq 15); do
    [ -n "$(copies_of_prefix)" ] || return 0
    sleep 0.2
  done
  local pid ended=0
  for pid in $(copies_of_prefix); do
    kill -KILL "$pid" 2>/dev/null && ended=$((ended + 1))
  done
  stalled_copies=$((stalled_copies + ended))
  [ "$ended" = 0 ]
}
# The finishing copy's command processor, which removes the copy's folder
# once the copy has ended. A copy killed while it starts it can leave it
# stalled in the same way, before its first instruction: it holds no file
# (its working folder is the temporary folder). Once the copy and its folder
# are gone, one still there is ended here, counted.
cleaners_of_prefix() { prefix_processes 'set /p merotron= <'; }
end_stalled_cleaners() {
  for _ in $(seq 15); do
    [ -n "$(cleaners_of_prefix)" ] || return 0
    sleep 0.2
  done
  local pid
  for pid in $(cleaners_of_prefix); do
    kill -KILL "$pid" 2>/dev/null && stalled_cleaners=$((stalled_cleaners + 1))
  done
  return 0
}

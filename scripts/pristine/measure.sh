# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the pristine check's commands as the root's user and measures them:
# what each installed (packages, download, disk) held against the README's
# figures, its time, and, for a
# command that starts the program, its window found on the X server it
# starts and the program ended through the PID it prints. Sourced by
# scripts/pristine-check.sh.

# shellcheck source=SCRIPTDIR/roots.sh
source "${BASH_SOURCE[0]%/*}/roots.sh"
# shellcheck source=SCRIPTDIR/readme-figures.sh
source "${BASH_SOURCE[0]%/*}/readme-figures.sh"

log_of() { echo "$work/$(tr -c 'a-zA-Z0-9.\n' _ <<<"$1").log"; }
packages_of() {
  dpkg-query --admindir="$root/var/lib/dpkg" -W \
    -f='${db:Status-Abbrev}|${Package}:${Architecture}|${Version}|${Installed-Size}\n' | awk -F'|' '$1 ~ /^ii/'
}
# start_step NAME COMMAND: starts COMMAND as the user in the background,
# its output in the step's log; sets log, before (the packages so far),
# step_started and step_pid for the caller.
start_step() {
  log="$(log_of "$1")"
  before="$(packages_of)"
  step_started=$SECONDS
  echo "== $1"
  : >"$log"
  as_user "$2" > >(tee "$log") 2>&1 &
  step_pid=$!
  pids+=("$step_pid")
}
# measure NAME COMMAND: runs COMMAND as the user, and prints what it installed and its time.
measure() {
  local name=$1 log before step_started step_pid status=0
  start_step "$name" "$2"
  wait "$step_pid" || status=$?
  report "$name" "$before" "$(packages_of)" "$log" $((SECONDS - step_started))
  [ "$status" -eq 0 ] || { echo "== $name FAILED (exit code $status)" >&2; exit 1; }
}
# report NAME BEFORE AFTER LOG SECONDS
report() {
  local new count disk download wanted
  new="$(awk -F'|' 'NR == FNR { seen[$2] = 1; next } !($2 in seen)' <(echo "$2") <(echo "$3"))"
  count="$(grep -c . <<<"$new" || true)"
  disk="$(awk -F'|' '{ kib += $4 } END { printf "%.0f", kib * 1024 / 1000000 }' <<<"$new")"
  download=0
  if [ "$count" -gt 0 ]; then
    mapfile -t wanted < <(awk -F'|' '{ print $2 "=" $3 }' <<<"$new")
    download="$(in_root apt-cache show --no-all-versions "${wanted[@]}" 2>/dev/null |
      awk '/^Size:/ { bytes += $2 } END { printf "%.0f", bytes / 1000000 }')"
  fi
  summary+=("$(printf '%-34s %4d packages %5d MB download %5d MB on disk %5d s' "$1" "$count" "$download" "$disk" "$5")")
  echo "== $1: $count packages, $download MB to download, $disk MB on disk, $5 s"
  readme_figures "$1" "$count" "$download" "$disk"
  grep -E '^(Need to get|After this operation)' "$4" | sed 's/^/   apt: /' || true
  [ "$count" -eq 0 ] || awk -F'|' '{ print $2 }' <<<"$new" | sed 's/:amd64$//; s/:all$//' | paste -sd ' ' | fold -s -w 100 | sed 's/^/   /'
}

# The processes of the PID namespace that a step's unshare started, one
# "host-pid namespace-pid command" line each.
namespace_processes() {
  local ns pid
  ns="$(readlink "/proc/$1/ns/pid_for_children" 2>/dev/null)" || return 0
  [ "$ns" != "$(readlink /proc/self/ns/pid)" ] || return 0
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/ns/pid" 2>/dev/null)" = "$ns" ] || continue
    echo "${pid#/proc/} $(awk '/^NSpid:/ { print $NF }' "$pid/status" 2>/dev/null) $(tr '\0' ' ' <"$pid/cmdline" 2>/dev/null)"
  done
}
# window_check NAME COMMAND: starts COMMAND as the user, which prints
# "process N" for the program it starts under xvfb-run; finds the program's
# window on that Xvfb, ends the program through PID N, and checks that the
# command and its X server end with it.
window_check() {
  local name=$1 log before step_started step_pid status=0 unshare_pid pid host_pid display auth
  start_step "$name" "$2"
  unshare_pid=$step_pid
  until pid="$(grep -Eo '[Pp]rocess [0-9]+' "$log" | grep -Eo '[0-9]+')"; do
    kill -0 "$unshare_pid" 2>/dev/null || { wait "$unshare_pid" || true; echo "== $name FAILED: ended before printing a PID" >&2; exit 1; }
    sleep 1
  done
  read -r host_pid display auth < <(namespace_processes "$unshare_pid" |
    awk -v n="$pid" '$2 == n { pid = $1 } $3 ~ /(^|\/)Xvfb$/ { display = $4; for (i = 5; i < NF; i++) if ($i == "-auth") auth = $(i + 1) }
      END { print pid, display, auth }')
  if [ -z "$host_pid" ] || [ -z "$display" ] || [ -z "$auth" ]; then
    echo "== $name FAILED: no Xvfb and process $pid among the step's processes:" >&2
    namespace_processes "$unshare_pid" >&2
    exit 1
  fi
  echo "== $name: PID $pid (here $host_pid) on Xvfb $display"
  if ! DISPLAY="$display" XAUTHORITY="$auth" timeout 60 xdotool search --sync --onlyvisible --class '^Merotron$' >"$log.window"; then
    echo "== $name FAILED: no Merotron window on $display" >&2
    exit 1
  fi
  echo "== $name: window $(head -n 1 "$log.window") found; ending PID $pid"
  kill -TERM "$host_pid"
  timeout 30 tail -f /dev/null --pid "$unshare_pid" || { echo "== $name FAILED: did not end with PID $pid" >&2; exit 1; }
  wait "$unshare_pid" || status=$?
  echo "== $name ended with exit code $status once PID $pid ended"
  report "$name" "$before" "$(packages_of)" "$log" $((SECONDS - step_started))
}

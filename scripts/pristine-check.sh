#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs what the README and docs/DEVELOPING.md tell a new user to run, on a
# fresh clone of the commit under test, in pristine Debian 12 roots made with
# mmdebstrap (variant apt, plus git, sudo and ca-certificates), as an
# unprivileged user with sudo. The roots get only the Debian 12 entries of
# this machine's apt sources, and the certificates this machine trusts.
# Steps, each in this order:
#   run      scripts/run.sh in a root of its own: its window is found on the
#            X server it starts, and the PID it prints ends it
#   install  then `cmake --install build --prefix ~/.local` and the README's
#            removal command, which must leave no file behind
#   test     scripts/test.sh in a second root
#   package  then scripts/package.sh, the .deb installed with apt, started
#            from its menu entry's Exec, and removed with nothing left
#   web      then scripts/web-build.sh, and the page served from the root
#            converting a number in Chromium
# For each step it prints the packages, the download and the disk size that
# the step installed, and the time it took. Every root, mount and process it
# made is gone when it ends, whether the steps passed or not.
# Usage: scripts/pristine-check.sh [step...]  (default: every step; as root, or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
here="$PWD"
all_steps=(run install test package web)
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=("${all_steps[@]}")
for step in "${steps[@]}"; do
  [[ " ${all_steps[*]} " == *" $step "* ]] || { echo "unknown step: $step (steps: ${all_steps[*]})" >&2; exit 2; }
done
wants() { [[ " ${steps[*]} " == *" $1 "* ]]; }

if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
started=$SECONDS
commit="$(git rev-parse HEAD)"
# mmdebstrap, and xdotool to find the windows from here.
scripts/install-deps.sh --tests mmdebstrap

# The Debian 12 entries of this machine's apt sources, as apt itself reads
# them: a repository counts when its Release file says it is Debian's own
# bookworm, bookworm-updates or bookworm-security.
debian_sources() {
  apt-get indextargets --format '$(ORIGIN)|$(CODENAME)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' \
    'Created-By: Packages' 'Target-Of: deb' |
    awk -F'|' '$1 == "Debian" && $2 ~ /^bookworm(-updates|-security)?$/ { print $3 " " $4 " " $5 }' |
    sort -u | awk '{ key = $1 " " $2; if (!(key in parts)) order[n++] = key; parts[key] = parts[key] " " $3 }
      END { for (i = 0; i < n; i++) print "deb " order[i] parts[order[i]] }'
}
mapfile -t sources < <(debian_sources)
if [ ${#sources[@]} -eq 0 ]; then
  apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null
  mapfile -t sources < <(debian_sources)
fi
[ ${#sources[@]} -gt 0 ] || { echo "no Debian 12 entry in this machine's apt sources" >&2; exit 1; }
echo "== Debian 12 sources for the roots"
printf '  %s\n' "${sources[@]}"

# The apt settings of this machine that decide whether a download works.
apt_options=()
for option in Acquire::Check-Valid-Until Acquire::Check-Date Acquire::http::Proxy Acquire::https::Proxy; do
  value=""
  eval "$(apt-config shell value "$option")"
  [ -z "$value" ] || apt_options+=("--aptopt=$option \"$value\"")
done

work="$(mktemp -d /var/tmp/merotron-pristine.XXXXXX)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/merotron/pristine-apt"
mkdir -p "$cache/partial"
pids=()
summary=()
cleanup() {
  local status=$?
  set +e
  for pid in "${pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  # Mounts live in each step's own namespace and end with it; any left
  # here (an interrupted mmdebstrap) are taken down before the root goes.
  findmnt -rn -o TARGET | grep -F "$work/" | sort -r | while read -r target; do
    umount -l "$target"
  done
  if findmnt -rn -o TARGET | grep -qF "$work/"; then
    echo "still mounted under $work: not removing it" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  if [ ${#summary[@]} -gt 0 ]; then
    echo "== what each command installed in a pristine Debian 12 root, and its time"
    printf '%s\n' "${summary[@]}"
  fi
  echo "== pristine check: $((SECONDS - started)) s in all"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

user=newcomer
base="$work/base"
echo "== making the pristine root"
mmdebstrap --variant=apt --architectures=amd64 --include=git,sudo,ca-certificates \
  "${apt_options[@]}" --skip=download/empty --skip=essential/unlink \
  --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
  --setup-hook="mount --bind '$cache' \"\$1\"/var/cache/apt/archives" \
  --customize-hook='umount "$1"/var/cache/apt/archives' \
  --customize-hook='cp -a /usr/local/share/ca-certificates/. "$1"/usr/local/share/ca-certificates/' \
  --customize-hook='chroot "$1" update-ca-certificates' \
  --customize-hook="chroot \"\$1\" useradd --create-home --shell /bin/bash $user" \
  --customize-hook="echo '$user ALL=(ALL:ALL) NOPASSWD: ALL' >\"\$1\"/etc/sudoers.d/$user" \
  --customize-hook="chmod 0440 \"\$1\"/etc/sudoers.d/$user" \
  --customize-hook='cp /etc/resolv.conf "$1"/etc/resolv.conf' \
  --customize-hook='echo "127.0.1.1 $(hostname)" >>"$1"/etc/hosts' \
  bookworm "$base" "${sources[@]}"
echo "== the pristine root: $(du -sxm "$base" | cut -f1) MB"

# new_root NAME: a copy of the pristine root with a fresh clone of the commit under test.
new_root() {
  root="$work/$1"
  cp -a "$base" "$root"
  git clone -q --no-checkout "$here" "$root/home/$user/merotron"
  git -C "$root/home/$user/merotron" checkout -q --detach "$commit"
  chown -R --reference="$root/home/$user" "$root/home/$user/merotron"
}

# Runs a command in the root, in place of the calling (sub)shell, in new
# mount and PID namespaces: the mounts vanish with them, and when the command
# ends, or its namespace is killed, every process it left ends too. The root
# shares this machine's network, so it shares /tmp as well: an X display's
# abstract socket belongs to the network, and xvfb-run picks a free display
# by the lock files in /tmp.
in_root() {
  exec unshare --mount --pid --fork --kill-child --propagation private -- bash -c '
    set -e
    root=$1 cache=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
    mount --bind /tmp "$root/tmp"
    mount --bind "$cache" "$root/var/cache/apt/archives"
    exec chroot "$root" "$@"' in_root "$root" "$cache" "$@"
}
# as_user COMMAND: runs COMMAND in a login shell of the root's user, in the clone.
as_user() { in_root runuser -l "$user" -c "cd ~/merotron && $1"; }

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
  local new count disk download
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

if wants run || wants install; then
  new_root run-root
  if wants run; then
    # run.sh execs xvfb-run, which ends when the program does; the shell
    # around it outlives it, so that whatever run.sh left running is seen.
    # A process that has ended but is not yet reaped (its parent gone, the
    # namespace's first process not waiting for it) counts as ended.
    window_check "scripts/run.sh" '
      scripts/run.sh
      echo "run.sh ended: $?"
      for try in 1 2 3 4 5 6 7 8 9 10; do
        left="$(for p in /proc/[0-9]*; do awk "\$3 != \"Z\" { print \$2 }" $p/stat 2>/dev/null; done |
          grep -E "^\((Xvfb|merotron|xvfb-run|xauth)\)$" || true)"
        [ -z "$left" ] && break
        sleep 0.5
      done
      [ -z "$left" ] || echo "left running:" $left'
    if grep -E '^left running:' "$(log_of scripts/run.sh)"; then
      echo "== scripts/run.sh FAILED: left processes running" >&2
      exit 1
    fi
  else
    (as_user 'scripts/install-deps.sh && scripts/build.sh --no-tests')
  fi
  if wants install; then
    measure "cmake --install ~/.local" '
      before="$(mktemp)" after="$(mktemp)"
      find ~ -path ~/merotron -prune -o -print | sort >"$before"
      cmake --install build --prefix ~/.local
      test -x ~/.local/bin/merotron
      echo "== installed $(wc -l <build/install_manifest.txt) files; removing them"
      xargs -d "\n" rm -f -- <build/install_manifest.txt
      find ~ -path ~/merotron -prune -o -print | sort >"$after"
      left="$(comm -13 "$before" "$after")"
      files="$(for f in $left; do [ -d "$f" ] || echo "$f"; done)"
      [ -z "$files" ] || { echo "files left behind:"; echo "$files"; exit 1; }
      [ -z "$left" ] || { echo "no file left behind; empty folders left:"; echo "$left"; }'
  fi
  rm -rf --one-file-system "$root"
fi

if wants test || wants package || wants web; then
  new_root test-root
  if wants test; then
    # The suite leaves out the tests whose tools are missing; these must be
    # among those that ran.
    measure "scripts/test.sh" '
      log="$(mktemp)"
      scripts/test.sh 2>&1 | tee "$log"
      [ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
      ! grep -A 20 "The following tests did not run" "$log" || exit 1
      listed="$(ctest --test-dir build -N)"
      for name in real_keys_check accessibility_check desktop_entry_valid appstream_metadata_valid debian_package_lint; do
        grep -qw "$name" <<<"$listed" || { echo "the suite did not run $name"; exit 1; }
      done'
  fi
  if wants package; then
    measure "scripts/package.sh" 'scripts/package.sh'
    measure "apt install ./merotron.deb" '
      sudo find /usr /etc /opt /var/lib/dpkg/alternatives -xdev | sort >~/system-before
      debs=(build-package/merotron_*_amd64.deb)
      sudo apt install -y "./${debs[0]}"'
    # The menu entry's Exec, its field codes left out, under xvfb-run.
    window_check "merotron from the menu entry" '
      command="$(sed -n "s/^Exec=//p" /usr/share/applications/merotron.desktop | head -n 1 | sed "s/ *%[a-zA-Z]//g")"
      echo "Exec: $command"
      xvfb-run -a sh -c "echo \"process \$\$\"; exec $command"'
    measure "sudo apt remove merotron" '
      sudo apt remove -y merotron
      ! dpkg-query -W -f="\${db:Status-Abbrev}\n" merotron 2>/dev/null | grep -q "^[ir]"
      sudo find /usr /etc /opt /var/lib/dpkg/alternatives -xdev | sort >~/system-after
      left="$(comm -13 ~/system-before ~/system-after)"
      gone="$(comm -23 ~/system-before ~/system-after)"
      [ -z "$left" ] || { echo "left behind:"; echo "$left"; }
      [ -z "$gone" ] || { echo "removed with it:"; echo "$gone"; }
      [ -z "$left$gone" ]'
  fi
  if wants web; then
    measure "scripts/web-build.sh" 'scripts/web-build.sh'
    measure "the page in Chromium" '
      port="$(python3 -c "import socket; s = socket.socket(); s.bind((\"127.0.0.1\", 0)); print(s.getsockname()[1])")"
      python3 -m http.server --bind 127.0.0.1 "$port" --directory build-web/site >/dev/null 2>&1 &
      server=$!
      trap "kill $server" EXIT
      node scripts/page-check.mjs "http://127.0.0.1:$port/"'
  fi
fi

echo "== pristine check passed: ${steps[*]}"

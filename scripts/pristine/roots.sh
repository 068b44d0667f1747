# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pristine Debian 12 roots of the pristine check and runs commands
# in them: the root made once with mmdebstrap, a copy of it with a fresh clone
# of the commit under test for each group of steps, and every root, mount and
# process gone again when the check ends. Sourced by scripts/pristine-check.sh.

# The Debian 12 entries of this machine's apt sources, as apt itself reads
# them: a repository counts when its Release file says it is Debian's own
# bookworm, bookworm-updates or bookworm-security.
debian_sources() {
  # shellcheck disable=SC2016 # $(ORIGIN) and the rest are apt's own placeholders
  apt-get indextargets --format '$(ORIGIN)|$(CODENAME)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' \
    'Created-By: Packages' 'Target-Of: deb' |
    awk -F'|' '$1 == "Debian" && $2 ~ /^bookworm(-updates|-security)?$/ { print $3 " " $4 " " $5 }' |
    sort -u | awk '{ key = $1 " " $2; if (!(key in parts)) order[n++] = key; parts[key] = parts[key] " " $3 }
      END { for (i = 0; i < n; i++) print "deb " order[i] parts[order[i]] }'
}

# start_roots: installs mmdebstrap, finds the sources, and makes the pristine
# root in a new work folder that the check's end removes.
start_roots() {
  started=$SECONDS
  here="$PWD"
  commit="$(git rev-parse HEAD)"
  # mmdebstrap, and xdotool to find the windows from here.
  scripts/install-deps.sh --tests mmdebstrap

  mapfile -t sources < <(debian_sources)
  if [ ${#sources[@]} -eq 0 ]; then
    apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null
    mapfile -t sources < <(debian_sources)
  fi
  [ ${#sources[@]} -gt 0 ] || { echo "no Debian 12 entry in this machine's apt sources" >&2; exit 1; }
  echo "== Debian 12 sources for the roots"
  printf '  %s\n' "${sources[@]}"

  # The apt settings of this machine that decide whether a download works.
  local apt_options=() option value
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
  trap end_roots EXIT
  trap 'exit 130' INT TERM

  user=newcomer
  base="$work/base"
  echo "== making the pristine root"
  # shellcheck disable=SC2016 # mmdebstrap's hooks expand "$1", the root, themselves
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
}

# The check's end, passed or not: the steps' processes killed, mounts taken
# down, the work folder removed, and the summary printed.
end_roots() {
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

# new_root NAME: a copy of the pristine root with a fresh clone of the commit
# under test; the steps from here on run in it.
new_root() {
  root="$work/$1"
  cp -a "$base" "$root"
  git clone -q --no-checkout "$here" "$root/home/$user/merotron"
  git -C "$root/home/$user/merotron" checkout -q --detach "$commit"
  chown -R --reference="$root/home/$user" "$root/home/$user/merotron"
}
drop_root() { rm -rf --one-file-system "$root"; }

# Runs a command in the root, in place of the calling (sub)shell, in new
# mount and PID namespaces (scripts/pristine/enter-root.sh): the mounts
# vanish with them, and when the command ends, or its namespace is killed,
# every process it left ends too.
in_root() {
  exec unshare --mount --pid --fork --kill-child --propagation private -- \
    "$here/scripts/pristine/enter-root.sh" "$root" "$cache" "$@"
}
# as_user COMMAND: runs COMMAND in a login shell of the root's user, in the clone.
as_user() { in_root runuser -l "$user" -c "cd ~/merotron && $1"; }

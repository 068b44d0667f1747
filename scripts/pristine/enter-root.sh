#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Enters a root of the pristine check, as the first process of the new mount
# and PID namespaces that scripts/pristine/roots.sh makes for it: mounts
# /proc, /sys, /dev, a /dev/shm of its own, this machine's /tmp and the
# shared apt cache, and runs the command there with chroot. The root shares
# this machine's network, so it shares /tmp as well: an X display's abstract
# socket belongs to the network, and xvfb-run picks a free display by the
# lock files in /tmp.
# Usage: enter-root.sh ROOT APT_CACHE COMMAND...
set -e
root=$1 cache=$2
shift 2
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
mount --bind /tmp "$root/tmp"
mount --bind "$cache" "$root/var/cache/apt/archives"
exec chroot "$root" "$@"

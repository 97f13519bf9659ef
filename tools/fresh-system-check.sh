#!/usr/bin/env bash
# Proves the README's two commands on a plain minimal Debian 12: makes one with debootstrap,
# copies the working tree in, runs the test command there with an empty environment, then starts
# the program the README's way without a display and waits for its window. Whatever it mounted
# and made is unmounted and removed at the end, after a failure or an interruption too.
# Needs root and Debian's package mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "fresh-system-check: run as root" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

root=$(mktemp -d /var/tmp/krolowe-fresh.XXXXXX)
cleanup() {
  for m in dev sys proc; do
    mountpoint -q "$root/$m" && umount -R "$root/$m" 2>/dev/null || umount -lR "$root/$m" 2>/dev/null || true
  done
  # Never follows a mount that is still there into the host's files.
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$SECONDS
mirror=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" >/dev/null
echo "fresh-system-check: minimal Debian 12 made in $((SECONDS - start)) s"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mkdir "$root/src"
git ls-files -co --exclude-standard -z | tar --null -T - -c | tar -x -C "$root/src"

in_root() { chroot "$root" /usr/bin/env -i /bin/bash -c "cd /src && $1"; }
in_root 'bash tools/test.sh'
echo "fresh-system-check: the test command passed after $((SECONDS - start)) s"
# The README's way to start the program without a display; its window must appear.
in_root 'xvfb-run -a bash -c "bash tools/run.sh >/tmp/run.log 2>&1 &
  for _ in \$(seq 300); do
    if xdotool search --onlyvisible --class krolowe >/dev/null 2>&1; then kill %1; exit 0; fi
    sleep 0.2
  done
  cat /tmp/run.log; exit 1"'
echo "fresh-system-check: the program started and showed its window; $((SECONDS - start)) s in all"

#!/usr/bin/env bash
# Proves the README's two commands on a plain minimal Debian 12: makes one with debootstrap,
# copies the working tree in, and with an empty environment first starts the program the
# README's way without a display, alone, on what tools/run.sh installs, and looks at its window
# (a screenshot, krolowe-fresh-start.png in the temporary folder, whose title must be whole); then
# runs the test command there. Whatever it mounted and made is unmounted and removed at the end, after a
# failure or an interruption too. Needs root and Debian's package mirror.
#   tools/fresh-system-check.sh [--first-start]   (--first-start: the first part alone)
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
# The first start, as a new user on a machine without a display makes it: the virtual display's
# packages as README names them, then run.sh alone. Xvfb keeps its screen in a file, which is
# looked at from here while the program runs; the program ends when that is done.
in_root 'apt-get update >/dev/null && apt-get install -y --no-install-recommends xvfb xauth >/dev/null'
mkdir -p "$root/tmp/screen"
in_root 'xvfb-run -a -s "-screen 0 1024x768x24 -fbdir /tmp/screen" bash -c "
  bash tools/run.sh >/tmp/run.log 2>&1 &
  while [ ! -e /tmp/looked ] && kill -0 \$! 2>/dev/null; do sleep 0.2; done
  kill %1 2>/dev/null; cat /tmp/run.log"' >"$root/tmp/first-start.log" 2>&1 &
first_start=$!
looked=0
shot=${TMPDIR:-/tmp}/krolowe-fresh-start.png
python3 tools/first_window_check.py "$root/tmp/screen/Xvfb_screen0" "$shot" 900 || looked=$?
touch "$root/tmp/looked"
wait "$first_start" || true
[ "$looked" = 0 ] || { cat "$root/tmp/first-start.log"; exit 1; }
echo "fresh-system-check: the first start showed a whole window after $((SECONDS - start)) s"
[ "${1:-}" = --first-start ] && exit 0

in_root 'bash tools/test.sh'
echo "fresh-system-check: the test command passed after $((SECONDS - start)) s in all"

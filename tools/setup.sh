#!/usr/bin/env bash
# Installs whatever the build, the program and the tests need and this machine lacks.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-private-dev fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool libxcb1-dev pkg-config locales
  desktop-file-utils appstream lintian dpkg-dev file man-db at-spi2-core python3-pyatspi dbus-daemon dbus-bin bsdutils
  weston qt6-wayland googletest qt6-svg-dev poppler-utils libgif-dev)
# Elsewhere than on 64-bit ARM, the toolkit-free parts are also built for it and run emulated.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The locale tests read a Polish locale; generate it once if the system lacks it.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if [ -f /etc/locale.gen ]; then
    $sudo sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
fi

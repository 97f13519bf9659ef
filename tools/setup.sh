#!/usr/bin/env bash
# Installs what this machine lacks: `setup.sh program` what the program needs to build and run,
# `setup.sh package` that and what its Debian package needs to be made, `setup.sh` all that and
# what the tests need besides; `--list` prints the packages instead.
#   tools/setup.sh [program|package] [--list]
set -euo pipefail
# The main window is laid out for Liberation Sans; DejaVu gives the letters it lacks.
program=(cmake g++ make gettext qt6-base-dev qt6-svg-dev libgif-dev fonts-liberation2
  fonts-dejavu-core qt6-translations-l10n)
tests=(libgtest-dev libgmock-dev libbenchmark-dev googletest qt6-base-private-dev
  xvfb xauth xdotool libxcb1-dev pkg-config locales desktop-file-utils appstream lintian
  shared-mime-info
  man-db at-spi2-core python3-pyatspi dbus-daemon dbus-bin bsdutils weston qt6-wayland
  poppler-utils clang-format clang-tidy clang libclang-rt-dev)
# Elsewhere than on 64-bit ARM, the toolkit-free parts are also built for it and run emulated.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  tests+=(g++-aarch64-linux-gnu qemu-user)
fi
# CPack finds the package's dependencies with dpkg-shlibdeps and looks at the binaries with file.
packaging=(dpkg-dev file)
packages=("${program[@]}")
case "${1:-}" in
  program) ;;
  package) packages+=("${packaging[@]}") ;;
  *) packages+=("${packaging[@]}" "${tests[@]}") ;;
esac
if [[ " $* " == *" --list "* ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
case "${1:-}" in program | package) exit 0 ;; esac
# The locale tests read a Polish locale; generate it once if the system lacks it.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  if [ -f /etc/locale.gen ]; then
    $sudo sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
fi

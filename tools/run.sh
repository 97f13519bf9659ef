#!/usr/bin/env bash
# Sets up what the program needs, builds it and starts it in the folder that holds its pictures.
# Without a display it says so at once, before anything is installed or built.
set -euo pipefail
# An empty environment leaves PATH unexported, and the tools look themselves up in it.
export PATH="${PATH:-/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin}"
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo "
  echo "No display: start the program on a desktop, or in a virtual one with" >&2
  echo "  ${sudo}apt-get install xvfb xauth    # the virtual display, once" >&2
  echo "  xvfb-run -a bash tools/run.sh" >&2
  exit 1
fi
bash tools/setup.sh program
# Configured once; the build configures again by itself when a build file changes.
[ -f build-program/CMakeCache.txt ] || cmake --preset program
cmake --build --preset program -j "$(nproc)"
cd build-program/pictures
exec ../app/krolowe

#!/usr/bin/env bash
# Sets up, builds and starts the program in the folder that holds its pictures.
set -euo pipefail
# An empty environment leaves PATH unexported, and the tools look themselves up in it.
export PATH="${PATH:-/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin}"
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start the program on a desktop, or in a virtual one with" >&2
  echo "  xvfb-run -a bash tools/run.sh" >&2
  exit 1
fi
cd build/pictures
exec ../app/krolowe

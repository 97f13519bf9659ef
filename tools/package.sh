#!/usr/bin/env bash
# Makes the program's Debian package: installs what packaging needs besides what the program
# needs, builds the program alone (as tools/run.sh does) and packs it.
#   tools/package.sh    (writes build-program/krolowe_VERSION_ARCH.deb)
set -euo pipefail
# An empty environment leaves PATH unexported, and the tools look themselves up in it.
export PATH="${PATH:-/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin}"
cd "$(dirname "$0")/.."
bash tools/setup.sh package
[ -f build-program/CMakeCache.txt ] || cmake --preset program
cmake --build --preset program -j "$(nproc)"
(cd build-program && cpack -G DEB)

#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build, then the sanitizer builds.
set -euo pipefail
# An empty environment leaves PATH unexported, and the tools look themselves up in it.
export PATH="${PATH:-/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin}"
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug
cmake --preset tsan
cmake --build --preset tsan -j "$(nproc)"
ctest --preset tsan
# The lesson reader takes files from outside: fuzzed for a minute on a copy of its corpus, a
# crash or a sanitizer's report fails the run and leaves its input in build-fuzz.
cmake --preset fuzz
cmake --build --preset fuzz --target lesson_reader_fuzz -j "$(nproc)"
corpus=$(mktemp -d)
cp tests/fuzz/lesson_corpus/* "$corpus"
build-fuzz/tests/fuzz/lesson_reader_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$corpus"
rm -rf "$corpus"
# The toolkit-free parts for 64-bit ARM, cross-built and tested under emulation; on an ARM
# machine the builds above are its own.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  cmake --preset arm64
  cmake --build --preset arm64 -j "$(nproc)"
  ctest --preset arm64
fi

#!/usr/bin/env bash
# The program's code clean under the checks of .clang-tidy, compiled as BUILD_DIR compiles it.
# The vector kernels are left out: they use GCC's own built-ins, which clang does not know.
#   tidy_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
files="^(?!.*/subtree_count).*$source_dir/(app|board|cli|export|platform|search)/.*\.cpp$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -quiet -p "$2" -j "$(nproc)" "$files" >"$log" 2>&1; then
  grep -E -A3 '(warning|error):' "$log" || cat "$log"
  exit 1
fi

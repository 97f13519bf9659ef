#!/usr/bin/env bash
# Every C++ file of the source as clang-format lays it out (.clang-format); prints the
# differences where one is not.
#   format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
[ "${#files[@]}" -gt 0 ] || { echo "no C++ files found in $1" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"

#!/usr/bin/env bash
# The main window with no fonts but those of the packages the program installs
# (tools/setup.sh program): laid out with them, none of its texts is cut or covered.
#   program_fonts_test.sh SOURCE_FOLDER WINDOW_TESTS
set -u
src=$1 tests=$2
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
mapfile -t folders < <(bash "$src/tools/setup.sh" program --list | xargs dpkg -L 2>/dev/null |
  grep -E '\.(ttf|otf)$' | xargs -r -n 1 dirname | sort -u)
check "the program's packages bring fonts" [ ${#folders[@]} -gt 0 ]
{
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
  printf '<dir>%s</dir>\n' "${folders[@]}"
  echo "<cachedir>$fonts/cache</cachedir></fontconfig>"
} >"$fonts/fonts.conf"
check "laid out with them, the main window cuts and covers no text" \
  env FONTCONFIG_FILE="$fonts/fonts.conf" QT_QPA_PLATFORM=offscreen "$tests" \
  --gtest_filter=WindowLayout.NoTextIsCutOrCovered
finish

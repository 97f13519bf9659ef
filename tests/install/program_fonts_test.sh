#!/usr/bin/env bash
# What the packages the program installs (tools/setup.sh program) must bring: the fonts, with
# which alone the main window cuts and covers none of its texts, and the toolkit's Polish words
# for its dialogs, which a machine with them already would not miss.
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
translations=$(dpkg -S '*/qt6/translations/qtbase_pl.qm' 2>/dev/null | cut -d: -f1 | sort -u)
check "the toolkit's Polish words come from a package (${translations:-none})" \
  [ -n "$translations" ]
for package in $translations; do
  check "$package is among the program's packages" \
    bash -c "bash '$src/tools/setup.sh' program --list | grep -qx '$package'"
done
finish

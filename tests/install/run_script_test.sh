#!/usr/bin/env bash
# tools/run.sh as a new user meets it, on a machine that has none of the packages: without a
# display it says so before it installs or builds anything; with one it asks apt for what the
# program needs and for nothing only the tests need, which tools/setup.sh alone asks for.
#   run_script_test.sh SOURCE_FOLDER
set -u
src=$1
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
# Nothing is installed; apt-get and cmake write their calls down, and an install fails.
for tool in apt-get cmake; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n[ "$1" = update ] || exit 100\n' "$tool" "$fakes" \
    >"$fakes/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$fakes/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$fakes/sudo"
chmod +x "$fakes"/*
run() {  # environment and command
  : >"$fakes/calls"
  env -i PATH="$fakes:/usr/bin:/bin" "$@" >"$fakes/out" 2>&1
}
installs() { grep '^apt-get install' "$fakes/calls" | tr ' ' '\n'; }

run bash "$src/tools/run.sh"
code=$?
check "without a display run.sh ends with 1 (got $code)" [ "$code" = 1 ]
check "and says how to run it in a virtual one" grep -q 'xvfb-run -a bash tools/run.sh' "$fakes/out"
check "and which packages bring it" grep -q 'apt-get install xvfb xauth' "$fakes/out"
check "before it installs or builds anything" [ ! -s "$fakes/calls" ]

run DISPLAY=:99 bash "$src/tools/run.sh"
code=$?
mapfile -t program < <(installs)
check "with a display run.sh installs first (exit $code)" [ "$code" != 0 ]
check "what the program's build needs" grep -qx 'qt6-base-dev' <(installs)
check "and builds nothing when that fails" bash -c "! grep -q '^cmake' '$fakes/calls'"

run bash "$src/tools/setup.sh"
mapfile -t everything < <(installs)
for package in xvfb weston lintian libgtest-dev libbenchmark-dev poppler-utils at-spi2-core; do
  check "setup.sh installs $package for the tests" grep -qx "$package" <(printf '%s\n' "${everything[@]}")
  check "run.sh does not install $package" bash -c "! printf '%s\n' ${program[*]} | grep -qx '$package'"
done
for package in "${program[@]:4}"; do
  check "setup.sh installs $package too" grep -qx -- "$package" <(printf '%s\n' "${everything[@]}")
done
finish

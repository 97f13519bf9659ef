#!/usr/bin/env bash
# The figures of krolowe-cli for n = 4 to 13, as another build prints them (under emulation),
# against the native build's; only the measured duration may differ.
#   cli_matches_native.sh NATIVE_CLI OTHER_CLI...
set -u
native=$1
shift
[ -x "$native" ] || { echo "no native krolowe-cli at $native: build the default preset first"; exit 1; }
passed=0 failed=0
figures() { "$@" 2>&1 | grep -v '^Czas trwania'; }
for n in $(seq 4 13); do
  for extra in "" "--podstawowe" "2 --klasa"; do
    # shellcheck disable=SC2086
    if [ "$(figures "$@" $n $extra)" = "$(figures "$native" $n $extra)" ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAILED: n = $n $extra"
      # shellcheck disable=SC2086
      diff <(figures "$native" $n $extra) <(figures "$@" $n $extra)
    fi
  done
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

#!/usr/bin/env bash
# Runs a command with a private session bus and the accessibility bus of AT-SPI, as a desktop
# session has them, and stops both afterwards.
set -euo pipefail
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 --nopidfile 3>"${TMPDIR:-/tmp}/bus.$$")
bus_pid=$(cat "${TMPDIR:-/tmp}/bus.$$")
rm -f "${TMPDIR:-/tmp}/bus.$$"
export DBUS_SESSION_BUS_ADDRESS=$bus
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" "$bus_pid" 2>/dev/null' EXIT
# Ready when the launcher answers with the accessibility bus's address.
ready=""
for _ in $(seq 600); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>/dev/null | grep -q 'string "'; then
    ready=1
    break
  fi
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.1
done
[ -n "$ready" ] || { echo "the accessibility bus did not start" >&2; exit 1; }
"$@"

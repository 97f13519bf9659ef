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
sleep 0.5
"$@"

#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a free display, then stops the server.
# -noreset: the server keeps running when its last client leaves, so a program that connects
# right after a test's own short-lived client never meets a server in the middle of its reset.
set -euo pipefail
display_file=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
# -displayfd writes the display's number once the server accepts connections.
for _ in $(seq 600); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"
unset QT_QPA_PLATFORM
"$@"

#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, of that depth: the server takes a free display
# number itself (-displayfd), so servers started together never take the same.
# ./auf_x_server.sh DEPTH COMMAND...
set -uo pipefail
tiefe=$1
shift
ordner=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$ordner"' EXIT
mkfifo "$ordner/nummer"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "1600x1200x$tiefe" 3>"$ordner/nummer" >"$ordner/server.log" 2>&1 &
server=$!
if ! read -r -t 30 nummer <"$ordner/nummer"; then
  echo "auf_x_server: Xvfb did not start:" >&2
  cat "$ordner/server.log" >&2
  exit 2
fi
DISPLAY=:$nummer "$@"

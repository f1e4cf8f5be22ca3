#!/usr/bin/env bash
# Instructions from exec to the window's map request, counted by callgrind: kartini against the
# hand-built window. Unlike the clock, the count does not move with the machine's load.
#   startup_instructions.bash KARTINI HAND_BUILT_WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x11/session.bash"
start_xvfb

count() {
  local out=$x11_scratch/callgrind.$1
  # Dumps its counts when the program first asks the X server to map a window, then goes on.
  valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out.%p" "$2" \
    >/dev/null 2>&1 &
  local pid=$! tries
  for ((tries = 0; tries < 1200; tries++)); do
    compgen -G "$out.*.1" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local dump
  dump=$(compgen -G "$out.*.1" | head -n 1) || {
    echo "startup_instructions: $2 made no map request under callgrind" >&2
    return 1
  }
  sed -n 's/^summary: //p' "$dump"
}

kartini=$(count kartini "$1")
floor=$(count hand_built "$2")
awk -v k="$kartini" -v f="$floor" 'BEGIN {
  printf "  kartini            %6.2f M instructions, exec to map request\n", k / 1e6
  printf "  hand-built window  %6.2f M   kartini %.3f x\n", f / 1e6, k / f
}'

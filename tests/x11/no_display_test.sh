#!/usr/bin/env bash
# Without a display the program says so in one line and exits with status 1, never with the
# toolkit's abort and its advice to reinstall.
#   no_display_test.sh PROGRAM
set -uo pipefail
program=$1

check() {
  local what=$1
  shift
  local output status
  output=$("$@" 2>&1 </dev/null)
  status=$?
  [[ $status == 1 ]] || { echo "FAIL ($what): status $status, output: $output"; exit 1; }
  [[ $(wc -l <<<"$output") == 1 ]] || { echo "FAIL ($what): more than one line: $output"; exit 1; }
  [[ $output == kartini:*display* ]] || { echo "FAIL ($what): unclear message: $output"; exit 1; }
  grep -qi 'reinstall' <<<"$output" && { echo "FAIL ($what): $output"; exit 1; }
  echo "$what: $output"
}

check "no DISPLAY" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
# A display that is named but has no server behind it.
check "dead DISPLAY" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 \
  XDG_RUNTIME_DIR="$(mktemp -d)" "$program"

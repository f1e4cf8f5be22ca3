#!/usr/bin/env bash
# The program on a Wayland desktop (weston, headless): where an X server is offered beside the
# compositor (XWayland), the window goes to the X server, whose window manager gives it a close
# box only; where none is, it runs on the compositor itself with its whole title; and a platform
# the user chose still wins.
#   wayland_session_test.sh PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../support/x11/session.bash"
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE

# wait_for DESCRIPTION COMMAND...: polls COMMAND for up to twenty seconds.
wait_for() {
  local what=$1 tries
  shift
  for ((tries = 0; tries < 200; tries++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: $what within twenty seconds" >&2
  return 1
}

# start_weston NAME [--xwayland]: a headless compositor on socket NAME.
start_weston() {
  local name=$1
  shift
  weston --backend=headless-backend.so --no-config --socket="$name" --idle-time=0 "$@" \
    --log="$x11_scratch/$name.log" >/dev/null 2>&1 &
  local pid=$!
  at_exit "kill $pid; wait $pid"
  wait_for "weston $name to listen" test -S "$XDG_RUNTIME_DIR/$name"
}

# run_kartini LOG NAME=VALUE...: the program with WAYLAND_DEBUG on, its output to LOG.
run_kartini() {
  local log=$1
  shift
  env WAYLAND_DEBUG=client "$@" "$program" >"$log" 2>&1 &
  kartini_pid=$!
  at_exit "kill $kartini_pid; wait $kartini_pid"
}

still_running() {
  kill -0 "$kartini_pid" 2>/dev/null || { echo "FAIL: kartini ended:" >&2; cat "$1" >&2; exit 1; }
}

# The program's X window, once it has its title.
x_window_of_kartini() {
  xwininfo -root -tree | grep -F '("kartini" "kartini")' | grep -F 'Изобразително изкуство - картини'
}

# 1. XWayland offered: the window is an X window, and the compositor sees no toplevel of its own.
start_weston kartini-wl-x --xwayland
wait_for "XWayland to be announced" grep -q 'xserver listening on display' \
  "$x11_scratch/kartini-wl-x.log"
export DISPLAY
DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$x11_scratch/kartini-wl-x.log" |
  head -n 1 | grep -o ':[0-9]*$')
run_kartini "$x11_scratch/x.log" WAYLAND_DISPLAY=kartini-wl-x
wait_for "the window to show with its title on XWayland's X server" x_window_of_kartini
still_running "$x11_scratch/x.log"
title=$(x_window_of_kartini | sed -E 's/^ *0x[0-9a-f]+ "(.*)": \("kartini".*/\1/')
[[ $title == *"Изобразително изкуство - картини" ]] || { echo "FAIL: X title $title"; exit 1; }
if grep -q 'xdg_toplevel' "$x11_scratch/x.log"; then
  echo "FAIL: a Wayland toplevel although XWayland was offered"
  exit 1
fi
stop_kartini
echo "XWayland offered: X window \"$title\""

# 2. The user's own choice wins: QT_QPA_PLATFORM=wayland with XWayland offered.
run_kartini "$x11_scratch/chosen.log" WAYLAND_DISPLAY=kartini-wl-x QT_QPA_PLATFORM=wayland
wait_for "a Wayland toplevel with the whole title when the user chose wayland" \
  grep -qF "set_title(\"$title\")" "$x11_scratch/chosen.log"
still_running "$x11_scratch/chosen.log"
stop_kartini
echo "QT_QPA_PLATFORM=wayland: Wayland toplevel"

# 3. No X server: the window runs on the compositor itself, with its whole title.
start_weston kartini-wl-only
unset DISPLAY
run_kartini "$x11_scratch/native.log" WAYLAND_DISPLAY=kartini-wl-only
wait_for "a Wayland toplevel with the whole title" \
  grep -qF "set_title(\"$title\")" "$x11_scratch/native.log"
wait_for "the window's first frame" grep -q 'wl_surface@[0-9]*\.commit()' "$x11_scratch/native.log"
still_running "$x11_scratch/native.log"
stop_kartini
echo "Wayland only: Wayland toplevel"

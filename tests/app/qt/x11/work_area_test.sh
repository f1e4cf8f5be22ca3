#!/usr/bin/env bash
# The window opens in the middle of the work area, the area of the screen that panels leave
# free, not of the whole screen; and where it is taller than the work area (twice the size on a
# small screen), its title bar stays inside the work area, at its top, where the pupil can reach
# it. With a window manager (openbox) and a panel, a dock window that reserves a strip of the
# screen.
#   work_area_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../../support/x11/session.bash"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to ten seconds for COMMAND to succeed.
wait_until() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

work_area() {
  xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | cut -d, -f1-4 | tr -d ' ' | tr , ' '
}

# The work area is known and is not the one given.
work_area_is_not() {
  local area
  area=$(work_area)
  [[ -n $area && $area != "$1" ]]
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# What one case started, stopped when it ends.
case_pids=()
end_case() {
  local i
  for ((i = ${#case_pids[@]} - 1; i >= 0; i--)); do
    kill "${case_pids[i]}" 2>/dev/null || true
    wait "${case_pids[i]}" 2>/dev/null || true
  done
  case_pids=()
}
at_exit end_case

# One case: a screen, a dpi, a panel on one edge, and where the window must go: "centred" in the
# work area, or with its frame "at the top" of it.
check() {
  local size=$1 dpi=$2 edge=$3 thickness=$4 rule=$5
  local what="$size at $dpi dpi, panel of $thickness on the $edge"
  start_xvfb "$size"
  case_pids+=("$xvfb_pid")
  echo "Xft.dpi: $dpi" | xrdb -merge
  openbox --sm-disable >/dev/null 2>&1 &
  case_pids+=($!)
  wait_until window_manager_running || fail "$what: no window manager"
  local screen_width=${size%x*} screen_height=${size#*x}
  "$here/dock.py" "$edge" "$thickness" >"$x11_scratch/dock.out" 2>&1 &
  case_pids+=($!)
  wait_until grep -q ready "$x11_scratch/dock.out" || fail "$what: no panel"
  local left top width height
  # The window manager takes the panel's strip out of the work area.
  wait_until work_area_is_not "0 0 $screen_width $screen_height" ||
    fail "$what: the work area stayed the whole screen: $(work_area)"
  read -r left top width height < <(work_area)

  start_kartini "$program"
  local window client
  read -r window client < <(wait_for_window) || fail "$what: no window"
  # The window manager may still be placing it: wait until it stands still.
  local info previous=
  for ((tries = 0; tries < 20; tries++)); do
    info=$(xwininfo -id "$window")
    [[ $info == "$previous" ]] && break
    previous=$info
    sleep 0.2
  done
  field() { sed -n "s/^ *$1: *//p" <<<"$2"; }
  local x y w h frame_top
  x=$(field 'Absolute upper-left X' "$info")
  y=$(field 'Absolute upper-left Y' "$info")
  w=$(field 'Width' "$info")
  h=$(field 'Height' "$info")
  # The frame's top: the client's, less the title bar and border the window manager put above it.
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $extents ]] || fail "$what: the window manager gave the window no frame"
  frame_top=$((y - $(cut -d, -f3 <<<"$extents")))
  local centre_x=$((x + w / 2)) centre_y=$((y + h / 2))
  local area_x=$((left + width / 2)) area_y=$((top + height / 2))
  case $rule in
    centred)
      ((frame_top >= top)) || fail "$what: title bar at $frame_top, above the work area at $top"
      ((centre_x - area_x <= 1 && area_x - centre_x <= 1 && centre_y - area_y <= 1 &&
        area_y - centre_y <= 1)) ||
        fail "$what: window ${w}x$h centred at $centre_x,$centre_y, the work area" \
          "$left,$top ${width}x$height at $area_x,$area_y"
      ;;
    top)
      ((h > height)) || fail "$what: the window (${w}x$h) fits the work area: no case"
      ((frame_top == top)) || fail "$what: title bar at $frame_top, not at the work area's top $top"
      ((centre_x - area_x <= 1 && area_x - centre_x <= 1)) ||
        fail "$what: window centred across at $centre_x, the work area at $area_x"
      ;;
  esac
  echo "$what: window ${w}x$h at $x,$y, title bar from $frame_top; work area $left,$top ${width}x$height"
  stop_kartini
  end_case
}

check 1280x1024 96 top 120 centred
check 1280x1024 96 left 200 centred
check 1024x768 192 bottom 40 top
check 1024x768 192 top 60 top

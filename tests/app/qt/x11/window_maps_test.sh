#!/usr/bin/env bash
# Starts the built program on a private X server and checks what the window manager and the user
# get: a window mapped at 461 × 421 in the middle of the screen, with its title, a fixed size, a
# close box but no minimise or maximise, and its icon.
#   window_maps_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../../support/x11/session.bash"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb
# The program takes no command line: what is not the toolkit's own is ignored.
start_kartini "$program" --no-such-option no-such-file.txt
read -r window size < <(wait_for_window) || fail "no window"

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[[ $size == 461x421 ]] || fail "client area is $size, not 461x421"
screen_width=$(xwininfo -root | sed -n 's/^ *Width: *//p')
screen_height=$(xwininfo -root | sed -n 's/^ *Height: *//p')
expected_x=$(((screen_width - 461) / 2))
expected_y=$(((screen_height - 421) / 2))
[[ $(field 'Absolute upper-left X') == "$expected_x" &&
  $(field 'Absolute upper-left Y') == "$expected_y" ]] ||
  fail "window is at $(field 'Absolute upper-left X'),$(field 'Absolute upper-left Y'), not centred at $expected_x,$expected_y"

title=$(xprop -id "$window" _NET_WM_NAME)
[[ $title == '_NET_WM_NAME(UTF8_STRING) = "www.example.org Изобразително изкуство - картини"' ]] ||
  fail "title is $title"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 461 by 421' <<<"$hints" || fail "no fixed minimum: $hints"
grep -q 'program specified maximum size: 461 by 421' <<<"$hints" || fail "no fixed maximum: $hints"

# Motif hints: functions and decorations must offer neither minimise (8 / 32) nor maximise
# (16 / 64); the close function (32) must be there.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //')
IFS=', ' read -r -a motif_fields <<<"$motif"
functions=$((motif_fields[1]))
decorations=$((motif_fields[2]))
((functions & 32)) || fail "no close function in $motif"
((!(functions & (8 | 16)))) || fail "minimise or maximise function in $motif"
((!(decorations & (32 | 64)))) || fail "minimise or maximise box in $motif"

xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon"

echo "window $window mapped at 461 x 421, centred, with its title, fixed size and icon"

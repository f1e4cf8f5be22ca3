#!/usr/bin/env bash
# Starts the built program on a private X server and checks what the window manager and the user
# get: a window mapped at 461 × 421 in the middle of the screen, with its title, a fixed size, a
# close box but no minimise or maximise, and its icon.
#   window_maps_test.sh PROGRAM
set -euo pipefail
program=$1
screen_width=1024
screen_height=768

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display itself and writes its number to the descriptor it is given.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" display_number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display_number"

# The program takes no command line: what is not the toolkit's own is ignored.
"$program" --no-such-option "$work/no-such-file.txt" >"$work/program.log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 1 200); do
  window=$(xdotool search --onlyvisible --class '^kartini$' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  sleep 0.05
done
[[ -n $window ]] || fail "no window was mapped within 10 s"

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[[ $(field Width) == 461 && $(field Height) == 421 ]] ||
  fail "client area is $(field Width) x $(field Height), not 461 x 421"
[[ $(field 'Map State') == IsViewable ]] || fail "window is not viewable"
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

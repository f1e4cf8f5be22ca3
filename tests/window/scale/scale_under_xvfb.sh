#!/usr/bin/env bash
# Shows the real program on a private X server at 1x and at another scale, and compares the two
# windows: scale_under_xvfb.sh KARTINI GRAB_WINDOW CHECK_SCALED_WINDOW SCALE
# SCALE is a factor for QT_SCALE_FACTOR (1.5), or dpi=N for an Xft.dpi of N, as a desktop
# sets it, which is the factor N/96.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../support/x11/session.bash"
kartini=$1
grab_window=$2
check_scaled_window=$3
scale=$4

# Starts the program with the given environment, waits until its window stops changing, saves
# it to the picture and prints the mapped size.
shoot() {
  local picture=$1
  shift
  start_kartini "$@" "$kartini"
  local id size tries next=${picture%.png}-next.png
  read -r id size < <(wait_for_window)
  for ((tries = 0; tries < 50; tries++)); do
    "$grab_window" "$id" "$next"
    if [[ -f $picture ]] && cmp -s "$picture" "$next"; then
      break
    fi
    mv "$next" "$picture"
    sleep 0.2
  done
  stop_kartini
  echo "$size"
}

start_xvfb
shoot "$x11_scratch/1x.png" >/dev/null

case $scale in
  dpi=*)
    dpi=${scale#dpi=}
    echo "Xft.dpi: $dpi" | xrdb -merge
    factor=$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }')
    mapped=$(shoot "$x11_scratch/scaled.png")
    ;;
  *)
    factor=$scale
    mapped=$(shoot "$x11_scratch/scaled.png" QT_SCALE_FACTOR="$scale")
    ;;
esac
"$check_scaled_window" "$x11_scratch/1x.png" "$x11_scratch/scaled.png" "$factor" "$mapped"

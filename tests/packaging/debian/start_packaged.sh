#!/usr/bin/env bash
# The packaged program, unpacked into a root of its own as dpkg would install it, starts on an X
# server and maps its 461 x 421 window: start_packaged.sh PACKAGE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../support/x11/session.bash"

deb=$(ls "$1"/*.deb)
root=$x11_scratch/root
dpkg-deb --extract "$deb" "$root"

start_xvfb
start_kartini "$root/usr/bin/kartini"
read -r id size < <(wait_for_window)
echo "window $id mapped at $size"
[[ $size == 461x421 ]] || {
  echo "FAIL: the window is $size, not 461x421"
  exit 1
}
sleep 0.5
kill -0 "$kartini_pid" || {
  echo "FAIL: kartini ended after mapping its window"
  exit 1
}

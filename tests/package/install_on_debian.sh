#!/usr/bin/env bash
# Installs the package with `apt-get install ./kartini_….deb` into a fresh minimal Debian root of
# this machine's release, as a school's administrator would, and starts the installed program
# there on an X server: everything it needs must come from the package's dependencies.
#   install_on_debian.sh PACKAGE_DIR [CACHE_DIR]
# The minimal root is kept in CACHE_DIR (default /var/cache/kartini/debootstrap; see
# debian_root.bash). Needs root: runs through `sudo -n` where that works, and skips otherwise.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/debian_root.bash"
require_root "$@"
source "$here/../x11/session.bash"

deb=$(ls "$1"/*.deb)
open_debian_root "${2:-}"
root=$debian_root
cp "$deb" "$root/tmp/"

in_root apt-get -qq update >"$x11_scratch/apt.log" 2>&1 || {
  cat "$x11_scratch/apt.log"
  echo "FAIL: apt-get update in the root"
  exit 1
}
if ! (cd "$root/tmp" && in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends \
    ./$(basename "$deb")") >"$x11_scratch/apt.log" 2>&1; then
  cat "$x11_scratch/apt.log"
  echo "FAIL: apt-get install ./$(basename "$deb") in a minimal Debian root"
  exit 1
fi
grep -E 'newly installed' "$x11_scratch/apt.log"
# What the program loads at run time, which no linker sees, came with the dependencies: the serif
# font with Cyrillic letters that stands for Times New Roman, and the toolkit's Bulgarian texts.
for loaded in /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf \
  /usr/share/qt6/translations/qtbase_bg.qm; do
  [[ -f $root$loaded ]] || {
    echo "FAIL: the installed package did not bring $loaded"
    exit 1
  }
done
keep_root_downloads

# The program, started from the root, reaches the X server through its abstract socket, which
# the root does not hide.
mkdir -m 700 "$root/tmp/runtime"
start_xvfb
start_kartini chroot "$root" env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime \
  LANG=C.UTF-8 /usr/bin/kartini
read -r id size < <(wait_for_window)
echo "the installed program mapped window $id at $size"
[[ $size == 461x421 ]] || {
  echo "FAIL: the window is $size, not 461x421"
  exit 1
}

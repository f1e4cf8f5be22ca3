#!/usr/bin/env bash
# Installs the package with `apt-get install ./kartini_….deb` into a fresh minimal Debian root, as
# a school's administrator would, starts the installed program there on an X server and clicks
# a painter: everything it needs must come from the package's dependencies.
#   install_on_debian.sh PACKAGE_DIR [RELEASE [CACHE_DIR]]
# RELEASE is a Debian release's code name, by default this machine's. The root has the package's
# architecture, and is kept in CACHE_DIR (see debian_root.bash). Needs root: runs through
# `sudo -n` where that works, and skips otherwise.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/debian_root.bash"
require_root "$@"
source "$here/../../support/x11/session.bash"

deb=$(ls "$1"/*.deb)
release=${2:-}
open_debian_root "${3:-}" "$release" "$(dpkg-deb --field "$deb" Architecture)"
root=$debian_root
# shellcheck disable=SC1091
[[ -n $release ]] || release=$(. /etc/os-release && echo "$VERSION_CODENAME")
cp "$deb" "$root/tmp/"

in_root apt-get -qq update >"$x11_scratch/apt.log" 2>&1 || {
  cat "$x11_scratch/apt.log"
  echo "FAIL: apt-get update in the root"
  exit 1
}
if ! (cd "$root/tmp" && in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends \
    ./$(basename "$deb")") >"$x11_scratch/apt.log" 2>&1; then
  cat "$x11_scratch/apt.log"
  echo "FAIL: apt-get install ./$(basename "$deb") in a minimal $release root"
  exit 1
fi
grep -E 'newly installed' "$x11_scratch/apt.log"
# What the program loads at run time, which no linker sees, came with the dependencies: the serif
# font with Cyrillic letters that stands for Times New Roman, and the toolkit's Bulgarian texts.
# (Debian 13's fonts-liberation2 only depends on fonts-liberation, which has the font in
# liberation/.)
for loaded in '/usr/share/fonts/truetype/liberation*/LiberationSerif-Regular.ttf' \
  /usr/share/qt6/translations/qtbase_bg.qm; do
  # shellcheck disable=SC2086
  compgen -G "$root"$loaded >/dev/null || {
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
stop_kartini

# The program, started in the root, is clicked and read as in the end-to-end suite: a painter
# chosen with the mouse shows its text. The suite's private X server, its buses and their sockets
# live in this machine's /tmp, which the root is given in place of its own.
mount --bind /tmp "$root/tmp"
at_exit "umount '$root/tmp'"
# Debian's own Python, which has the AT-SPI and X bindings, as in the end-to-end suite.
TMPDIR=/tmp /usr/bin/python3 "$here/../../app/qt/e2e/cases.py" --program /usr/bin/kartini \
  --wrapper "$(command -v chroot) $root" --timeout 300 painter_clicks || {
  echo "FAIL: the program installed in the $release root did not answer a click on a painter"
  exit 1
}

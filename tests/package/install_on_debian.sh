#!/usr/bin/env bash
# Installs the package with `apt-get install ./kartini_….deb` into a fresh minimal Debian root, as
# a school's administrator would, starts the installed program there on an X server and clicks
# a painter: everything it needs must come from the package's dependencies.
#   install_on_debian.sh PACKAGE_DIR [RELEASE [CACHE_DIR]]
# RELEASE is a Debian release's code name, by default this machine's. The root has the package's
# architecture: one this machine cannot run itself (arm64, armhf) is made with debootstrap
# --foreign and finished, and run, through qemu's user-mode emulator (tests/emulated).
# The minimal root (debootstrap --variant=minbase, about a minute and 200 MB; several minutes
# under qemu) is made once and kept in CACHE_DIR (default /var/cache/kartini/debootstrap), one
# folder per Debian release and architecture, with the packages apt downloaded into it; each run
# installs into a throw-away overlay of it (a copy where overlays cannot be mounted). Needs root
# and the Debian mirror that this machine's apt uses.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../x11/session.bash"
source "$here/debian_root.bash"

deb=$(ls "$1"/*.deb)
# shellcheck disable=SC1091
release=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
cache_dir=${3:-/var/cache/kartini/debootstrap}
if ((EUID != 0)); then
  echo "FAIL: installing into a Debian root needs root (debootstrap, chroot)"
  exit 1
fi

architecture=$(dpkg-deb --field "$deb" Architecture)
if [[ $architecture != "$(dpkg --print-architecture)" ]]; then
  "$here/../emulated/enable_qemu.sh" "$architecture"
fi
cached_debian_root "$release" "$architecture" "$cache_dir" "$x11_scratch/debootstrap.log"
base=$debian_root

work=$(mktemp -d /var/tmp/kartini-debian.XXXXXX)
root=$work/root
mkdir "$root"
# Removed last, and only once nothing is mounted in it any more.
at_exit "mountpoint -q '$root/tmp' || mountpoint -q '$root/proc' || mountpoint -q '$root' ||
  rm -rf --one-file-system '$work'"
if mkdir "$work/upper" "$work/work" &&
  mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/work" "$root" \
    2>/dev/null; then
  at_exit "umount '$root'"
else
  cp -a "$base/." "$root/"
fi
mount -t proc proc "$root/proc"
at_exit "umount '$root/proc'"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    LC_ALL=C.UTF-8 "$@"
}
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
# The downloaded packages go back into the kept root, so that the next run finds them there.
cp -n "$root/var/cache/apt/archives/"*.deb "$base/var/cache/apt/archives/" 2>/dev/null || true
flock -u 9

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
TMPDIR=/tmp /usr/bin/python3 "$here/../e2e/cases.py" --program /usr/bin/kartini \
  --wrapper "$(command -v chroot) $root" --timeout 300 painter_clicks || {
  echo "FAIL: the program installed in the $release root did not answer a click on a painter"
  exit 1
}

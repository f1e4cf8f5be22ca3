#!/usr/bin/env bash
# Installs the package with `apt-get install ./kartini_….deb` into a fresh minimal Debian root of
# this machine's release, as a school's administrator would, and starts the installed program
# there on an X server: everything it needs must come from the package's dependencies.
#   install_on_debian.sh PACKAGE_DIR [CACHE_DIR]
# The minimal root (debootstrap --variant=minbase, about a minute and 200 MB) is made once and
# kept in CACHE_DIR (default /var/cache/kartini/debootstrap), one folder per Debian release and
# architecture, with the packages apt downloaded into it; each run installs into a throw-away
# overlay of it (a copy where overlays cannot be mounted). Needs root and the Debian mirror that
# this machine's apt uses.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../x11/session.bash"

deb=$(ls "$1"/*.deb)
cache_dir=${2:-/var/cache/kartini/debootstrap}
if ((EUID != 0)); then
  echo "FAIL: installing into a Debian root needs root (debootstrap, chroot)"
  exit 1
fi

# shellcheck disable=SC1091
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
architecture=$(dpkg --print-architecture)
# The first mirror of this machine's apt sources that carries the release itself.
mirror=$({ cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
  /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } | awk -v release="$release" '
    /^deb[[:space:]]/ { for (i = 3; i <= NF; i++) if ($i == release) { print ($2 ~ /^\[/ ? $3 : $2); exit } }
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == release && uri != "") { print uri; exit } }
    /^$/ { uri = "" }')
[[ -n $mirror ]] || {
  echo "FAIL: no apt source of this machine carries Debian $release"
  exit 1
}

base=$cache_dir/$release-$architecture
mkdir -p "$cache_dir"
exec 9>"$cache_dir/$release-$architecture.lock"
flock 9
if [[ ! -x $base/usr/bin/apt-get ]]; then
  echo "making the minimal $release root from $mirror (kept in $base)"
  rm -rf "$base.new"
  debootstrap --variant=minbase --arch="$architecture" "$release" "$base.new" "$mirror" \
    >"$x11_scratch/debootstrap.log" 2>&1 || {
    tail -n 20 "$x11_scratch/debootstrap.log"
    echo "FAIL: debootstrap could not make the root"
    exit 1
  }
  rm -f "$base.new/var/cache/apt/archives/"*.deb
  mv "$base.new" "$base"
fi

work=$(mktemp -d /var/tmp/kartini-debian.XXXXXX)
root=$work/root
mkdir "$root"
# Removed last, and only once nothing is mounted in it any more.
at_exit "mountpoint -q '$root/proc' || mountpoint -q '$root' || rm -rf '$work'"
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
for loaded in /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf \
  /usr/share/qt6/translations/qtbase_bg.qm; do
  [[ -f $root$loaded ]] || {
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

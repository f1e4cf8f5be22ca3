# Minimal Debian roots (debootstrap --variant=minbase), made once and kept, for the tests that
# install or build kartini in one as a new user's machine would be. Source this file, then:
#   require_root ARGS...       re-runs the script through `sudo -n` when that works, else skips it
#   cached_debian_root RELEASE ARCHITECTURE CACHE_DIR LOG
#                              makes CACHE_DIR/RELEASE-ARCHITECTURE when it is missing and sets
#                              debian_base to it
#   open_debian_root [CACHE_DIR [RELEASE [ARCHITECTURE]]]
#                              that, then mounts a throw-away overlay of it at $debian_root, with
#                              /proc and the name servers (needs at_exit and x11_scratch, from
#                              tests/support/x11/session.bash)
#   in_root COMMAND...         runs COMMAND as root inside, with a clean environment
#   keep_root_downloads        puts the packages apt downloaded inside back into the kept root
# CACHE_DIR is /var/cache/kartini/debootstrap unless given, RELEASE and ARCHITECTURE this
# machine's. A root is about a minute and 200 MB to make, and is kept with the packages apt
# downloaded into it; each run works in an overlay of it (a copy where overlays cannot be
# mounted). A root of an architecture this machine cannot run itself (arm64, armhf) is unpacked
# with debootstrap --foreign and configured, and run, through qemu (tests/support/emulated/enable_qemu.sh):
# several minutes the first time. Needs the Debian mirror this machine's apt uses.

# What CTest counts as skipped (SKIP_RETURN_CODE) for a test that cannot run here.
readonly skip_status=77
debian_root_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Call before anything else: a test that needs root runs again through sudo when sudo asks no
# password, and otherwise says so in one line and skips, so that it is never counted as passed.
require_root() {
  ((EUID == 0)) && return 0
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    exec sudo -n -- "$(realpath "$0")" "$@"
  fi
  echo "needs root: run as root or with sudo"
  exit "$skip_status"
}

# The first mirror of this machine's apt sources that carries its own release (the same archive
# carries the others).
debian_mirror() {
  local release
  # shellcheck disable=SC1091
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } | awk -v release="$release" '
    /^deb[[:space:]]/ { for (i = 3; i <= NF; i++) if ($i == release) { print ($2 ~ /^\[/ ? $3 : $2); exit } }
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == release && uri != "") { print uri; exit } }
    /^$/ { uri = "" }'
}

# A run stopped during debootstrap's second stage leaves the half-made root's /proc and /sys
# mounted: those are unmounted first, and the removal stays on the root's own file system.
forget_partial_root() {
  local partial=$1 mounted
  [[ -e $partial ]] || return 0
  awk -v prefix="$partial/" 'index($2, prefix) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r mounted; do umount "$mounted" || umount -l "$mounted"; done
  if awk -v prefix="$partial/" 'index($2, prefix) == 1 { found = 1 } END { exit !found }' \
    /proc/mounts; then
    echo "FAIL: $partial still has file systems mounted in it"
    return 1
  fi
  rm -rf --one-file-system "$partial"
}

cached_debian_root() {
  local release=$1 architecture=$2 cache_dir=$3 log=$4 foreign=
  debian_base=$cache_dir/$release-$architecture
  debian_lock=$debian_base.lock
  mkdir -p "$cache_dir"
  if [[ $architecture != "$(dpkg --print-architecture)" ]]; then
    foreign=yes
    "$debian_root_scripts/../../support/emulated/enable_qemu.sh" "$architecture" || return 1
  fi
  (
    flock 9
    [[ -x $debian_base/usr/bin/apt-get ]] && exit 0
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || {
      echo "FAIL: no apt source of this machine carries its own Debian release"
      exit 1
    }
    echo "making the minimal $release $architecture root from $mirror (kept in $debian_base)"
    forget_partial_root "$debian_base.new" || exit 1
    # A foreign root's packages are unpacked here and configured in the root, through qemu.
    debootstrap ${foreign:+--foreign} --variant=minbase --arch="$architecture" "$release" \
      "$debian_base.new" "$mirror" >"$log" 2>&1 &&
      if [[ -n $foreign ]]; then
        chroot "$debian_base.new" /debootstrap/debootstrap --second-stage >>"$log" 2>&1
      fi || {
      tail -n 20 "$log"
      echo "FAIL: debootstrap could not make the $release $architecture root"
      forget_partial_root "$debian_base.new" || true
      exit 1
    }
    rm -f "$debian_base.new/var/cache/apt/archives/"*.deb
    mv "$debian_base.new" "$debian_base"
  ) 9>"$debian_lock"
}

open_debian_root() {
  local cache_dir=${1:-/var/cache/kartini/debootstrap} release=${2:-} architecture=${3:-}
  # shellcheck disable=SC1091
  [[ -n $release ]] || release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  [[ -n $architecture ]] || architecture=$(dpkg --print-architecture)
  cached_debian_root "$release" "$architecture" "$cache_dir" "$x11_scratch/debootstrap.log" ||
    exit 1

  local work
  work=$(mktemp -d /var/tmp/kartini-debian.XXXXXX)
  debian_root=$work/root
  mkdir "$debian_root"
  # Removed last, and only once nothing is mounted in it any more.
  at_exit "mountpoint -q '$debian_root/tmp' || mountpoint -q '$debian_root/proc' ||
    mountpoint -q '$debian_root' || rm -rf --one-file-system '$work'"
  if mkdir "$work/upper" "$work/work" &&
    mount -t overlay overlay \
      -o "lowerdir=$debian_base,upperdir=$work/upper,workdir=$work/work" "$debian_root" \
      2>/dev/null; then
    at_exit "umount '$debian_root'"
  else
    cp -a "$debian_base/." "$debian_root/"
  fi
  mount -t proc proc "$debian_root/proc"
  at_exit "umount '$debian_root/proc'"
  cp /etc/resolv.conf "$debian_root/etc/resolv.conf"
}

in_root() {
  chroot "$debian_root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
}

# The next run finds them in the kept root and downloads nothing again.
keep_root_downloads() {
  (
    flock 9
    cp -n "$debian_root/var/cache/apt/archives/"*.deb "$debian_base/var/cache/apt/archives/" \
      2>/dev/null || true
  ) 9>"$debian_lock"
}

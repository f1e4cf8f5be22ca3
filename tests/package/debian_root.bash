# A fresh minimal Debian root of this machine's release, for the tests that install into one as
# a new user's machine would be. Source this file, then:
#   require_root ARGS...      re-runs the script through `sudo -n` when that works, else skips it
#   open_debian_root [CACHE]  makes the kept minimal root when it is missing and mounts a throw-away
#                             overlay of it at $debian_root, with /proc and the name servers
#   in_root COMMAND...        runs COMMAND as root inside, with a clean environment
#   keep_root_downloads       puts the packages apt downloaded inside back into the kept root
# The minimal root (debootstrap --variant=minbase, about a minute and 200 MB) is made once and
# kept in CACHE (default /var/cache/kartini/debootstrap), one folder per Debian release and
# architecture, with the packages apt downloaded into it; each run works in a throw-away overlay
# of it (a copy where overlays cannot be mounted). Needs the Debian mirror this machine's apt uses.

# What CTest counts as skipped (SKIP_RETURN_CODE) for a test that cannot run here.
readonly skip_status=77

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

# Needs at_exit and x11_scratch, from tests/x11/session.bash.
open_debian_root() {
  local cache_dir=${1:-/var/cache/kartini/debootstrap}
  local release architecture mirror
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

  debian_base=$cache_dir/$release-$architecture
  debian_lock=$cache_dir/$release-$architecture.lock
  mkdir -p "$cache_dir"
  (
    flock 9
    if [[ ! -x $debian_base/usr/bin/apt-get ]]; then
      echo "making the minimal $release root from $mirror (kept in $debian_base)"
      rm -rf "$debian_base.new"
      debootstrap --variant=minbase --arch="$architecture" "$release" "$debian_base.new" \
        "$mirror" >"$x11_scratch/debootstrap.log" 2>&1 || {
        tail -n 20 "$x11_scratch/debootstrap.log"
        echo "FAIL: debootstrap could not make the root"
        exit 1
      }
      rm -f "$debian_base.new/var/cache/apt/archives/"*.deb
      mv "$debian_base.new" "$debian_base"
    fi
  ) 9>"$debian_lock" || exit 1

  local work
  work=$(mktemp -d /var/tmp/kartini-debian.XXXXXX)
  debian_root=$work/root
  mkdir "$debian_root"
  # Removed last, and only once nothing is mounted in it any more.
  at_exit "mountpoint -q '$debian_root/proc' || mountpoint -q '$debian_root' || rm -rf '$work'"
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

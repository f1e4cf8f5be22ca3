# Minimal Debian roots (debootstrap --variant=minbase), made once and kept, for the tests that
# install or build kartini in them. Source this file, then:
#   debian_mirror                      prints the first mirror of this machine's apt sources that
#                                      carries its own release (the same archive carries the others)
#   cached_debian_root RELEASE ARCHITECTURE CACHE_DIR LOG
#                                      makes CACHE_DIR/RELEASE-ARCHITECTURE if it is not there yet,
#                                      sets debian_root to it and holds its lock on descriptor 9,
#                                      for the caller to release (flock -u 9) when done with it
# A root of an architecture this machine cannot run itself (arm64, armhf) is unpacked with
# debootstrap --foreign and configured in the root through qemu (tests/emulated/enable_qemu.sh).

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
  local release=$1 architecture=$2 cache_dir=$3 log=$4 mirror foreign=
  debian_root=$cache_dir/$release-$architecture
  mkdir -p "$cache_dir"
  exec 9>"$debian_root.lock"
  flock 9
  [[ -x $debian_root/usr/bin/apt-get ]] && return 0

  mirror=$(debian_mirror)
  [[ -n $mirror ]] || {
    echo "FAIL: no apt source of this machine carries its own Debian release"
    return 1
  }
  if [[ $architecture != "$(dpkg --print-architecture)" ]]; then
    foreign=yes
    "$(dirname "${BASH_SOURCE[0]}")/../emulated/enable_qemu.sh" "$architecture" || return 1
  fi
  echo "making the minimal $release $architecture root from $mirror (kept in $debian_root)"
  forget_partial_root "$debian_root.new" || return 1
  # A foreign root's packages are unpacked here and configured in the root, through qemu.
  debootstrap ${foreign:+--foreign} --variant=minbase --arch="$architecture" "$release" \
    "$debian_root.new" "$mirror" >"$log" 2>&1 &&
    if [[ -n $foreign ]]; then
      chroot "$debian_root.new" /debootstrap/debootstrap --second-stage >>"$log" 2>&1
    fi || {
    tail -n 20 "$log"
    echo "FAIL: debootstrap could not make the $release $architecture root"
    return 1
  }
  rm -f "$debian_root.new/var/cache/apt/archives/"*.deb
  mv "$debian_root.new" "$debian_root"
}

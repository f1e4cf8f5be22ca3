#!/usr/bin/env bash
# A school's IT adds the release's APT repository to a fresh minimal Debian root with the README's
# lines ("For a school's IT"), the address as a file: URL, and installs kartini with apt; then the
# second release replaces the first in the same place and `apt upgrade` installs its newer
# package. apt checks the repository's signature with the release's key alone (nothing is
# trusted without it); the key's fingerprint, as gpg shows it, is the one the release printed.
#   apt_repository.sh SOURCE_DIR RELEASES_DIR RELEASE [CACHE_DIR]
# RELEASES_DIR is what make_releases.sh made; RELEASE a Debian release's code name. Needs root:
# runs through `sudo -n` where that works, and skips otherwise.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../debian/debian_root.bash"
require_root "$@"
source "$here/../../support/x11/session.bash"
source_dir=$1
releases=$2
release=$3

fail() {
  echo "FAIL: $release: $*"
  exit 1
}

# The README's lines, as a school's IT types them; the server's address becomes the root's copy.
server=https://server.example/kartini
commands=$(sed -n "/^### For a school's IT/,/^##/p" "$source_dir/README.md" |
  sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
grep -qF "$server" <<<"$commands" || fail "the README's lines do not name $server"
grep -q 'apt upgrade' <<<"$commands" || fail "the README's lines have no apt upgrade"

open_debian_root "${4:-}" "$release" amd64
root=$debian_root
copy=/srv/kartini
mkdir -p "$root$copy"
cp -a "$releases/first/." "$root$copy/"
# apt's questions answered yes, as the administrator would.
echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90yes"
log=$x11_scratch/commands.log

run() {
  local command=${1//sudo /}
  command=${command//$server/file:$copy}
  echo "\$ $command"
  if [[ $command == gpg\ * ]]; then
    # gpg is on the administrator's machine, not in the minimal root: the key is shown there.
    command=${command//\/etc\/apt\//$root/etc/apt/}
    GNUPGHOME=$x11_scratch/gnupg bash -euo pipefail -c "mkdir -m 700 -p \$GNUPGHOME; $command" \
      >"$log" 2>&1 || {
      cat "$log"
      fail "the README's line fails: $command"
    }
    grep -q "$(cat "$releases/fingerprint")" "$log" || {
      cat "$log"
      fail "gpg does not show the fingerprint the release printed"
    }
  elif ! in_root bash -euo pipefail -c "cd $copy && $command" >"$log" 2>&1; then
    cat "$log"
    fail "the README's line fails in the root: $command"
  fi
  # apt warns, and goes on, about what it cannot check; nothing of this repository may be unchecked.
  if grep -iE '^(W|E):.*(kartini|signature|unsigned|not signed|NO_PUBKEY)' "$log"; then
    fail "apt warned about the repository"
  fi
}

installed() {
  in_root dpkg-query -W -f='${db:Status-Abbrev}${Version}' kartini 2>/dev/null || true
}

while IFS= read -r command; do
  [[ $command == *'apt upgrade'* ]] && break
  run "$command"
done <<<"$commands"
grep -q "file:$copy stable InRelease" "$log" || {
  cat "$log"
  fail "apt did not read the repository's InRelease"
}
[[ $(installed) == "ii 1.0.0.0" ]] || fail "kartini 1.0.0.0 is not installed: $(installed)"
cp "$root/usr/bin/kartini" "$x11_scratch/first-program"
keep_root_downloads

# The next release takes the first one's place on the server.
rm -rf "${root:?}$copy"
mkdir -p "$root$copy"
cp -a "$releases/second/." "$root$copy/"
run "$(grep 'apt upgrade' <<<"$commands")"
[[ $(installed) == "ii 1.0.0.0-1" ]] || {
  cat "$log"
  fail "apt upgrade did not install kartini 1.0.0.0-1: $(installed)"
}
cmp -s "$root/usr/bin/kartini" "$x11_scratch/first-program" ||
  fail "the newer package's program is not the same program 1.0.0.0"
echo "PASS: $release: kartini 1.0.0.0 from the signed repository, then 1.0.0.0-1 by apt upgrade"

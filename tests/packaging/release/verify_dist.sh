#!/usr/bin/env bash
# What a school checks before it trusts a release's dist/, signed with the key of FINGERPRINT:
# SHA256SUMS verifies; the public key in dist/ is that key; the signatures of SHA256SUMS and of
# the repository verify with it, and fail once what they sign is changed; the repository's
# Release file lists its indices with their sizes and checksums, and each index its packages.
#   verify_dist.sh DIST FINGERPRINT
set -euo pipefail
dist=$1
fingerprint=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL: $dist: $*"
  failed=1
}

(cd "$dist" && sha256sum --strict -c SHA256SUMS >"$scratch/sums.log" 2>&1) || {
  cat "$scratch/sums.log"
  fail "SHA256SUMS does not verify"
}
keyring=$dist/kartini-archive-keyring.gpg
keys=$(GNUPGHOME=$scratch gpg --batch --with-colons --show-keys "$keyring" 2>/dev/null |
  awk -F: '$1 == "fpr" { print $10 }' | head -n 1)
[[ $keys == "$fingerprint" ]] || fail "the key in dist/ is ${keys:-none}, not $fingerprint"

# What each signature signs, and the signature (none for InRelease, which holds both).
for pair in "SHA256SUMS SHA256SUMS.asc" "dists/stable/Release dists/stable/Release.gpg" \
  "dists/stable/InRelease"; do
  read -r signed signature <<<"$pair"
  gpgv --keyring "$keyring" ${signature:+"$dist/$signature"} "$dist/$signed" \
    >"$scratch/gpgv.log" 2>&1 || {
    cat "$scratch/gpgv.log"
    fail "the signature of $signed does not verify with the key in dist/"
  }
  sed '0,/kartini/s//kartinj/' "$dist/$signed" >"$scratch/changed"
  if gpgv --keyring "$keyring" ${signature:+"$dist/$signature"} "$scratch/changed" 2>/dev/null; then
    fail "the signature of $signed verifies what it does not sign"
  fi
done

# The indices Release names, and the packages each index names, as apt finds them.
suite=$dist/dists/stable
cmp -s <(sed -n '/^SHA256:/,$p' "$suite/Release") <(sed -n '/^SHA256:/,/^-----BEGIN PGP SIGNATURE/p' \
  "$suite/InRelease" | sed '$d') || fail "InRelease does not hold the Release file"
while read -r sum size file; do
  [[ -f $suite/$file && $(stat -c %s "$suite/$file") == "$size" &&
    $(sha256sum <"$suite/$file" | cut -d' ' -f1) == "$sum" ]] ||
    fail "dists/stable/$file is not as Release lists it"
done < <(sed -n '/^SHA256:/,$p' "$suite/Release" | sed 1d)
for architecture in $(sed -n 's/^Architectures: //p' "$suite/Release"); do
  index=$suite/main/binary-$architecture/Packages
  grep -qF " main/binary-$architecture/Packages" "$suite/Release" ||
    fail "Release does not list main/binary-$architecture/Packages"
  cmp -s <(gzip -dc "$index.gz") "$index" || fail "$index.gz is not $index"
  entries=0
  while IFS=' ' read -r file sum; do
    entries=$((entries + 1))
    [[ -f $dist/$file && $(sha256sum <"$dist/$file" | cut -d' ' -f1) == "$sum" ]] ||
      fail "$file is not as binary-$architecture/Packages lists it"
    [[ $(dpkg-deb --field "$dist/$file" Architecture) == "$architecture" ]] ||
      fail "$file in binary-$architecture/Packages is not of $architecture"
  done < <(awk '/^Filename:/ { file = $2 } /^SHA256:/ { print file, $2 }' "$index")
  ((entries == 1)) || fail "binary-$architecture/Packages lists $entries packages, not one"
done
exit "$failed"

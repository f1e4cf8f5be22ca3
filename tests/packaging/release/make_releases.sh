#!/usr/bin/env bash
# Makes two releases of this build's amd64 package with a throw-away OpenPGP key, as
# scripts/release makes them: OUT/first (the package as built) and OUT/second (the same program
# at Debian revision 1, a newer package), and OUT/fingerprint, the key's fingerprint that the
# release printed. Checks what a school checks before it trusts them: SHA256SUMS verifies, and
# the signatures of SHA256SUMS and of the repository verify with the key in dist/, and fail once
# what they sign is changed.
#   make_releases.sh SOURCE_DIR BUILD_DIR OUT
set -euo pipefail
source_dir=$1
build=$2
out=$3

export GNUPGHOME
GNUPGHOME=$(mktemp -d /tmp/kartini-gpg.XXXXXX)
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --passphrase '' \
  --quick-gen-key 'kartini release test <release-test@example.org>' ed25519 sign never 2>/dev/null
fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')

rm -rf "$out"
mkdir -p "$out"
failed=0
for release in first second; do
  options=(--build "amd64=$build" --only amd64 --gpg-key "$fingerprint" --out "$out/$release")
  [[ $release == second ]] && options+=(--revision 1)
  "$source_dir/scripts/release" "${options[@]}" | tee "$out/$release.log" || {
    echo "FAIL: scripts/release ${options[*]}"
    exit 1
  }
  grep -qx "release: signed with the OpenPGP key $fingerprint" "$out/$release.log" || {
    echo "FAIL: the release did not print the fingerprint of the key it signed with, $fingerprint"
    failed=1
  }
  dist=$out/$release
  (cd "$dist" && sha256sum --strict -c SHA256SUMS) || {
    echo "FAIL: $release: SHA256SUMS does not verify"
    failed=1
  }
  keyring=$dist/kartini-archive-keyring.gpg
  # What each signature signs, and the signature (none for InRelease, which holds both).
  for pair in "SHA256SUMS SHA256SUMS.asc" "dists/stable/Release dists/stable/Release.gpg" \
    "dists/stable/InRelease"; do
    read -r signed signature <<<"$pair"
    gpgv --keyring "$keyring" ${signature:+"$dist/$signature"} "$dist/$signed" 2>"$out/gpgv.log" || {
      cat "$out/gpgv.log"
      echo "FAIL: $release: the signature of $signed does not verify with the key in dist/"
      failed=1
    }
    cp "$dist/$signed" "$out/changed"
    sed -i '0,/kartini/s//kartinj/' "$out/changed"
    if gpgv --keyring "$keyring" ${signature:+"$dist/$signature"} "$out/changed" 2>/dev/null; then
      echo "FAIL: $release: the signature of $signed verifies what it does not sign"
      failed=1
    fi
  done
done
grep -q "^Version: 1.0.0.0-1$" "$out/second/dists/stable/main/binary-amd64/Packages" || {
  echo "FAIL: the second release's repository has no package of version 1.0.0.0-1"
  failed=1
}
echo "$fingerprint" >"$out/fingerprint"
exit "$failed"

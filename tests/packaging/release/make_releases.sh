#!/usr/bin/env bash
# Makes two releases of this build's amd64 package with a throw-away OpenPGP key, as
# scripts/release makes them: OUT/first (the package as built) and OUT/second (the same program
# at Debian revision 1, a newer package), and OUT/fingerprint, the key's fingerprint that the
# release printed; and checks each as a school would (verify_dist.sh).
#   make_releases.sh SOURCE_DIR BUILD_DIR OUT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$1
build=$2
out=$3
source "$here/throwaway_key.bash"

rm -rf "$out"
mkdir -p "$out"
failed=0
for release in first second; do
  options=(--build "amd64=$build" --only amd64 --gpg-key "$key_fingerprint" --out "$out/$release")
  [[ $release == second ]] && options+=(--revision 1)
  "$source_dir/scripts/release" "${options[@]}" | tee "$out/$release.log" || {
    echo "FAIL: scripts/release ${options[*]}"
    exit 1
  }
  grep -qx "release: signed with the OpenPGP key $key_fingerprint" "$out/$release.log" || {
    echo "FAIL: the release did not print the fingerprint of its key, $key_fingerprint"
    failed=1
  }
  "$here/verify_dist.sh" "$out/$release" "$key_fingerprint" || failed=1
done
grep -qx "Version: 1.0.0.0-1" "$out/second/dists/stable/main/binary-amd64/Packages" || {
  echo "FAIL: the second release's repository has no package of version 1.0.0.0-1"
  failed=1
}
echo "$key_fingerprint" >"$out/fingerprint"
exit "$failed"

#!/usr/bin/env bash
# scripts/release --from-builds over every workflow's finished build folder, signed with a
# throw-away OpenPGP key and a throw-away code-signing certificate: dist/ holds the three Debian
# packages, the signed Windows program and installer (which holds the signed program) and the
# web site as a zip, and a repository of the three architectures that verifies as a school would
# check it (verify_dist.sh).
#   all_parts.sh SOURCE_DIR BUILDS_DIR OUT
# BUILDS_DIR holds the build folders as the presets name them (scripts/test's build/). The last of
# scripts/test's workflows runs this, once the others have built; where one of those build
# folders is missing, it says so and is skipped.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$1
builds=$2
out=$3

missing=()
for preset in release windows-i686 web linux-arm64 linux-armhf; do
  [[ -f $builds/$preset/CMakeCache.txt ]] || missing+=("$builds/$preset")
done
if ((${#missing[@]} > 0)); then
  echo "skipped: no finished build folder ${missing[*]} (scripts/test builds them all first)"
  exit 77
fi

source "$here/throwaway_key.bash"
# A code-signing certificate of a certificate authority of its own, as a school's domain has one.
certificates=$GNUPGHOME/certificates
mkdir "$certificates"
(
  cd "$certificates"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout ca.key -out ca.pem -subj /CN=CA \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj /CN=kartini 2>/dev/null
  printf '%s\n' basicConstraints=critical,CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >signer.ext
  openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 \
    -extfile signer.ext -out signer.pem 2>/dev/null
  echo throw-away >password
  openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -passout file:password \
    -out signer.p12
)
"$source_dir/scripts/release" --from-builds "$builds" --gpg-key "$key_fingerprint" \
  --windows-certificate "$certificates/signer.p12" \
  --windows-password-file "$certificates/password" --out "$out" | tee "$certificates/release.log" || {
  echo "FAIL: scripts/release --from-builds $builds"
  exit 1
}
failed=0
if grep unsigned "$certificates/release.log"; then
  echo "FAIL: a release with both keys says that something is unsigned"
  failed=1
fi
"$here/verify_dist.sh" "$out" "$key_fingerprint" || failed=1

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/release/CMakeCache.txt")
expected=(SHA256SUMS SHA256SUMS.asc kartini-archive-keyring.gpg "kartini-web-$version.zip"
  kartini.exe kartini.msi "kartini_${version}_amd64.deb" "kartini_${version}_arm64.deb"
  "kartini_${version}_armhf.deb")
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
  <(cd "$out" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) || {
  echo "FAIL: dist/ does not hold the files of a release (< expected, > found)"
  failed=1
}
grep -qx "Architectures: amd64 arm64 armhf" "$out/dists/stable/Release" || {
  echo "FAIL: the repository is not of amd64, arm64 and armhf: $(grep ^Architectures "$out/dists/stable/Release")"
  failed=1
}
# The program, the package and the program inside it verify against the certificate's authority.
(cd "$certificates" && msiextract -C extracted "$out/kartini.msi" >/dev/null)
for file in "$out/kartini.exe" "$out/kartini.msi" "$certificates/extracted/Program Files/kartini/kartini.exe"; do
  osslsigncode verify -CAfile "$certificates/ca.pem" -in "$file" >"$certificates/verify.log" 2>&1 || {
    cat "$certificates/verify.log"
    echo "FAIL: $file does not verify against the certificate's authority"
    failed=1
  }
done
# The zip holds the site, every file of it and nothing else, in a folder kartini/.
python3 - "$builds/web/site" "$out/kartini-web-$version.zip" <<'PYTHON' || failed=1
import os, sys, zipfile
site, archive = sys.argv[1], sys.argv[2]
files = {os.path.relpath(os.path.join(folder, name), site)
         for folder, _, names in os.walk(site) for name in names}
with zipfile.ZipFile(archive) as zipped:
    names = [entry.filename for entry in zipped.infolist()]
    if names != sorted("kartini/" + name for name in files):
        sys.exit(f"FAIL: the zip holds {names}, not the site's {sorted(files)} in kartini/")
    for name in files:
        with open(os.path.join(site, name), "rb") as built:
            if zipped.read("kartini/" + name) != built.read():
                sys.exit(f"FAIL: kartini/{name} in the zip is not the site's {name}")
print(f"the zip holds the {len(files)} files of the site")
PYTHON
exit "$failed"

#!/usr/bin/env bash
# release-files.sh with a throw-away certificate authority and code-signing certificate, as a
# school's domain CA would issue one: the program and the package verify against that CA with
# SHA-256 digests and against no other, the package carries the signed program, and without a
# certificate the files are the build's own. Signed again with time stamps from a time-stamping
# service on this machine, they still verify once the certificate has expired; without, they
# no longer do. Leaves the signed kartini.exe and kartini.msi in
# OUTPUT for the tests that install and run them.
#   signed_release_files.sh BUILD OUTPUT
set -euo pipefail
build=$1
output=$(realpath -m "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
release_files=$here/../../../packaging/windows/release-files.sh

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT
rm -rf "$output"

# Two authorities, each with its own root; the program is signed with a certificate of the first.
make_authority() {
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout "$work/$1.key" -out "$work/$1.pem" \
    -subj "/CN=$1" -addext 'basicConstraints=critical,CA:TRUE' \
    -addext 'keyUsage=critical,keyCertSign,cRLSign' 2>/dev/null
}
make_authority "School CA"
make_authority "Other CA"
openssl req -newkey rsa:2048 -nodes -keyout "$work/signer.key" -out "$work/signer.csr" -utf8 \
  -subj '/CN=Разработчиците на kartini' 2>/dev/null
printf '%s\n' 'basicConstraints=critical,CA:FALSE' 'keyUsage=critical,digitalSignature' \
  'extendedKeyUsage=codeSigning' >"$work/signer.ext"
openssl x509 -req -in "$work/signer.csr" -CA "$work/School CA.pem" -CAkey "$work/School CA.key" \
  -CAcreateserial -days 1 -extfile "$work/signer.ext" -out "$work/signer.pem" 2>/dev/null
echo 'a password, with spaces' >"$work/password"
openssl pkcs12 -export -inkey "$work/signer.key" -in "$work/signer.pem" \
  -certfile "$work/School CA.pem" -passout "file:$work/password" -out "$work/signer.p12"

# Without a certificate: the build's files as they are.
"$release_files" --build-dir "$build" --out "$work/unsigned"
cmp "$work/unsigned/kartini.exe" "$build/app/win32/kartini.exe" ||
  fail "without a certificate kartini.exe is not the build's"
cmp "$work/unsigned/kartini.msi" "$build/packaging/windows/kartini.msi" ||
  fail "without a certificate kartini.msi is not the build's"

"$release_files" --build-dir "$build" --out "$output" --certificate "$work/signer.p12" \
  --password-file "$work/password"

# msiextract writes the package's icon under the current folder, whatever -C says.
(cd "$work" && msiextract -C extracted "$output/kartini.msi" >/dev/null)
inside="$work/extracted/Program Files/kartini/kartini.exe"
cmp "$output/kartini.exe" "$inside" || fail "the package does not carry the signed kartini.exe"

for file in "$output/kartini.exe" "$output/kartini.msi" "$inside"; do
  report=$(osslsigncode verify -CAfile "$work/School CA.pem" -in "$file" 2>&1) ||
    fail "$file does not verify against the school's CA: $report"
  grep -q '^Signature verification: ok' <<<"$report" || fail "$file: $report"
  # The file's digest and the signature's, both SHA-256.
  digests=$(grep -E '^Message digest algorithm *:' <<<"$report" | sed 's/.*: *//' | sort | uniq -c)
  [[ $(sed 's/^ *//' <<<"$digests") == "2 SHA256" ]] || fail "$file's digests are: $digests"
  grep -qF "Text description: Картини" <<<"$report" || fail "$file names no program: $report"
  osslsigncode verify -CAfile "$work/Other CA.pem" -in "$file" >/dev/null 2>&1 &&
    fail "$file verifies against a CA that did not issue its certificate"
done
# The signature is over the program: a changed byte no longer verifies.
cp "$output/kartini.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
osslsigncode verify -CAfile "$work/School CA.pem" -in "$work/changed.exe" >/dev/null 2>&1 &&
  fail "a changed kartini.exe still verifies"

# The time-stamping service: its own authority and a certificate for time stamps.
make_authority "Time CA"
openssl req -newkey rsa:2048 -nodes -keyout "$work/tsa.key" -out "$work/tsa.csr" \
  -subj '/CN=Time stamps' 2>/dev/null
printf '%s\n' 'basicConstraints=critical,CA:FALSE' 'keyUsage=critical,digitalSignature' \
  'extendedKeyUsage=critical,timeStamping' >"$work/tsa.ext"
openssl x509 -req -in "$work/tsa.csr" -CA "$work/Time CA.pem" -CAkey "$work/Time CA.key" \
  -CAcreateserial -days 2 -extfile "$work/tsa.ext" -out "$work/tsa.pem" 2>/dev/null
echo 01 >"$work/tsa.serial"
printf '%s\n' '[ tsa ]' 'default_tsa = tsa_config' '[ tsa_config ]' \
  "serial = $work/tsa.serial" "signer_cert = $work/tsa.pem" "certs = $work/Time CA.pem" \
  "signer_key = $work/tsa.key" 'signer_digest = sha256' 'default_policy = 1.3.6.1.4.1.0.1' \
  'digests = sha256' 'accuracy = secs:1' 'ess_cert_id_alg = sha256' >"$work/tsa.cnf"
python3 "$here/time_stamp_server.py" "$work/tsa.cnf" >"$work/tsa.port" &
server=$!
for ((tries = 0; tries < 50; tries++)); do
  [[ -s $work/tsa.port ]] && break
  sleep 0.1
done
"$release_files" --build-dir "$build" --out "$work/timestamped" \
  --certificate "$work/signer.p12" --password-file "$work/password" \
  --timestamp-url "http://127.0.0.1:$(cat "$work/tsa.port")/"

# Two days on, the signer's certificate (one day) has expired: only a time-stamped signature
# still verifies, as of its time stamp.
later=$(($(date +%s) + 2 * 86400))
for file in kartini.exe kartini.msi; do
  report=$(osslsigncode verify -CAfile "$work/School CA.pem" -TSA-CAfile "$work/Time CA.pem" \
    -in "$work/timestamped/$file" 2>&1) || fail "the time-stamped $file does not verify: $report"
  grep -q '^Timestamp Server Signature verification: ok' <<<"$report" ||
    fail "the time-stamped $file has no time stamp that verifies: $report"
  osslsigncode verify -CAfile "$work/School CA.pem" -TSA-CAfile "$work/Time CA.pem" \
    -time "$later" -in "$work/timestamped/$file" >/dev/null 2>&1 ||
    fail "the time-stamped $file does not verify once the certificate has expired"
  osslsigncode verify -CAfile "$work/School CA.pem" -time "$later" -in "$output/$file" \
    >/dev/null 2>&1 && fail "$file without a time stamp verifies after the certificate expired"
done

((status == 0)) && echo "kartini.exe and kartini.msi signed (SHA-256), verified against their" \
  "CA only; time-stamped, after it expired"
exit $status

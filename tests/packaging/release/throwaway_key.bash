# A throw-away OpenPGP signing key in a GNUPGHOME of its own, removed when the script ends.
# Source this file: it exports GNUPGHOME and sets key_fingerprint.
export GNUPGHOME
GNUPGHOME=$(mktemp -d /tmp/kartini-gpg.XXXXXX)
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --passphrase '' \
  --quick-gen-key 'kartini release test <release-test@example.org>' ed25519 sign never 2>/dev/null
key_fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null |
  awk -F: '$1 == "fpr" { print $10; exit }')
[[ -n $key_fingerprint ]] || {
  echo "FAIL: gpg made no key"
  exit 1
}

#!/usr/bin/env bash
# The Windows files of a release, from a finished windows-i686 build:
#   release-files.sh --build-dir BUILD --out DIR [--certificate FILE.p12 --password-file FILE]
#                    [--timestamp-url URL]
# writes DIR/kartini.exe and DIR/kartini.msi. Without a certificate they are the build's own,
# unchanged. With one (a code-signing certificate and its key in a PKCS#12 file, its password
# alone in the password file, a line end after it ignored) the program is signed (Authenticode, SHA-256), the package is
# made again around the signed program (make-msi.sh, as the build makes it), and the package is
# signed in turn. With a timestamp URL (an RFC 3161 time-stamping service) each signature is
# countersigned with the time, so that it keeps verifying after the certificate expires.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage() {
  echo "usage: $0 --build-dir BUILD --out DIR [--certificate FILE.p12 --password-file FILE]" \
    "[--timestamp-url URL]" >&2
  exit 2
}

build= out= certificate= password_file= timestamp_url=
while (($# > 0)); do
  (($# >= 2)) || usage
  case $1 in
    --build-dir) build=$2 ;;
    --out) out=$2 ;;
    --certificate) certificate=$2 ;;
    --password-file) password_file=$2 ;;
    --timestamp-url) timestamp_url=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ -n $build && -n $out ]] || usage
if [[ -n $certificate || -n $password_file ]] && [[ -z $certificate || -z $password_file ]]; then
  echo "release-files.sh: --certificate and --password-file go together" >&2
  exit 2
fi
if [[ -n $timestamp_url && -z $certificate ]]; then
  echo "release-files.sh: --timestamp-url needs --certificate: only a signature is timestamped" >&2
  exit 2
fi

program=$build/app/win32/kartini.exe
folder=$build/packaging/windows
for file in "$program" "$folder/kartini.msi"; do
  [[ -f $file ]] || {
    echo "release-files.sh: no $file: build the windows-i686 preset first" >&2
    exit 1
  }
done
command -v osslsigncode >/dev/null || [[ -z $certificate ]] || {
  echo "release-files.sh: signing needs osslsigncode (scripts/setup test installs it)" >&2
  exit 1
}
mkdir -p "$out"

if [[ -z $certificate ]]; then
  cp "$program" "$out/kartini.exe.new"
  cp "$folder/kartini.msi" "$out/kartini.msi.new"
  mv "$out/kartini.exe.new" "$out/kartini.exe"
  mv "$out/kartini.msi.new" "$out/kartini.msi"
  exit 0
fi

# What Windows shows beside the publisher: the product's name and its web page.
name=$(head -n 1 "$folder/kartini-msi-texts.txt")
url=$(sed -n 's/.*<Property Id="ARPURLINFOABOUT" Value="\([^"]*\)".*/\1/p' "$folder/kartini.wxs")
sign() {
  local options=(-pkcs12 "$certificate" -readpass "$password_file" -h sha256 -n "$name")
  [[ -n $url ]] && options+=(-i "$url")
  [[ -n $timestamp_url ]] && options+=(-ts "$timestamp_url")
  rm -f "$2"
  osslsigncode sign "${options[@]}" -in "$1" -out "$2" >/dev/null
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sign "$program" "$scratch/kartini.exe"
"$here/make-msi.sh" "$folder" "$scratch/kartini.exe" "$scratch/unsigned.msi"
sign "$scratch/unsigned.msi" "$scratch/kartini.msi"
mv "$scratch/kartini.exe" "$out/kartini.exe"
mv "$scratch/kartini.msi" "$out/kartini.msi"

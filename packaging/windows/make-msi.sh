#!/usr/bin/env bash
# Makes kartini.msi: wixl, then what wixl leaves out or gets wrong (set-texts.sh,
# set-file-facts.sh), then the codes and times that make the same inputs give the same bytes.
# The build's rule and release-files.sh (which packs a signed program) both make it here.
#   make-msi.sh FOLDER PROGRAM OUTPUT
# FOLDER is the build's packaging/windows folder: kartini.wxs, the files it names, the package's
# texts (kartini-msi-texts.txt, one a line: product, publisher, shortcut, its description, the
# message that refuses a downgrade) and source_date.cmake. PROGRAM is the kartini.exe to
# pack.
#
# wixl gives every build a random product code and package code and the time of the build as
# the summary's creation and save times, and the cabinet takes each file's modification time.
# Here the files and the summary carry SOURCE_DATE_EPOCH (when unset, the time the Debian
# package's files carry: packaging/source_date.cmake.in), and the codes are name-based GUIDs
# (RFC 4122 version 5, in the upgrade code's name space) of the version and a SHA-256: the
# product code of the files and texts the package is made from, the package code of the
# finished package. A new version or other contents get new codes; the upgrade code stays.
# Every GUID is written in upper case, as Windows Installer documents them.
set -euo pipefail
folder=$(cd "$1" && pwd)
program=$2
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Times are read and written as UTC, whatever the machine's zone.
export TZ=UTC
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(cmake -D "SOURCE_DATE_SCRIPT=$folder/source_date.cmake" \
    -P "$here/print-source-date.cmake")
fi
[[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]] || {
  echo "make-msi.sh: SOURCE_DATE_EPOCH is '$SOURCE_DATE_EPOCH', not a number of seconds" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# wixl takes the files by names relative to the package's source; the program is the given one.
cp "$folder/kartini.wxs" "$scratch/"
sed -n 's/.*Source\(File\)\?="\([^"]*\)".*/\2/p' "$folder/kartini.wxs" | sort -u |
  while read -r name; do
    if [[ $name == kartini.exe ]]; then
      cp "$program" "$scratch/$name"
    else
      cp "$folder/$name" "$scratch/$name"
    fi
  done
touch -d "@$SOURCE_DATE_EPOCH" "$scratch"/*

mapfile -t texts <"$folder/kartini-msi-texts.txt"
((${#texts[@]} == 5)) || {
  echo "make-msi.sh: $folder/kartini-msi-texts.txt holds ${#texts[@]} texts, not 5" >&2
  exit 1
}

# The product code: of the version and of everything the package is made from, the program, the
# other files, the texts and the package's source (which holds the version).
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$scratch/kartini.wxs")
version=$(grep -o -m 1 '[[:space:]]Version="[^"]*"' "$scratch/kartini.wxs" | cut -d '"' -f 2)
[[ $upgrade_code =~ ^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$ ]] || {
  echo "make-msi.sh: the upgrade code '$upgrade_code' is no upper-case GUID" >&2
  exit 1
}
[[ -n $version ]] || {
  echo "make-msi.sh: kartini.wxs names no product version" >&2
  exit 1
}
name_based_guid() {
  python3 -c 'import sys, uuid
print("{" + str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper() + "}")' \
    "$upgrade_code" "$1"
}
contents=$( (cd "$scratch" && sha256sum -- * && sha256sum <"$folder/kartini-msi-texts.txt") |
  sha256sum | cut -d ' ' -f 1)
product_code=$(name_based_guid "ProductCode $version $contents")
sed -i "s/<Product Id=\"\*\"/<Product Id=\"$product_code\"/" "$scratch/kartini.wxs"

msi=$scratch/kartini.msi
(cd "$scratch" && wixl --arch x86 --output "$msi" kartini.wxs)
"$here/set-texts.sh" "$msi" "${texts[@]}"
"$here/set-file-facts.sh" "$msi" "$scratch/kartini.exe"

# The summary's codes and times: revision number (the package code, 9), created (12) and last
# saved (13), as msibuild imports them. The package code is of the package with a code of
# zeros, so of all the rest.
set_summary() {
  local when
  when=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y/%m/%d %H:%M:%S')
  printf 'PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n' \
    >"$scratch/_SummaryInformation.idt"
  printf '9\t%s\r\n12\t%s\r\n13\t%s\r\n' "$1" "$when" "$when" >>"$scratch/_SummaryInformation.idt"
  msibuild "$msi" -i "$scratch/_SummaryInformation.idt"
}
set_summary '{00000000-0000-0000-0000-000000000000}'
package_code=$(name_based_guid "PackageCode $version $(sha256sum <"$msi" | cut -d ' ' -f 1)")
set_summary "$package_code"

property() {
  msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' -v name="$1" '$1 == name {print $2}'
}
status=0
expect() {
  if [[ $2 != "$3" ]]; then
    echo "make-msi.sh: $1 reads back as '$2', not '$3'" >&2
    status=1
  fi
}
expect ProductCode "$(property ProductCode)" "$product_code"
expect "the package code" \
  "$(msiinfo suminfo "$msi" | sed -n 's/^Revision number (UUID): //p')" "$package_code"
expect "the summary's creation time" "$(msiinfo suminfo "$msi" | sed -n 's/^Created: //p')" \
  "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%a %b %e %H:%M:%S %Y')"
((status == 0)) || exit $status
mv "$msi" "$output"

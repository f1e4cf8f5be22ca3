#!/usr/bin/env bash
# kartini.msi's codes and bytes: every GUID in upper case, in every table and in the summary; the
# upgrade code of every kartini package so far, so that an installed one is found; the same
# inputs make the same bytes, whenever made; another version or another program file gets
# another product code and package code.
#   msi_codes.sh MSI_FOLDER PROGRAM
# MSI_FOLDER is the build's packaging/windows folder (kartini.msi and what make-msi.sh makes it
# from), PROGRAM the kartini.exe it carries.
set -euo pipefail
msi_folder=$1
program=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
make_msi=$here/../../../packaging/windows/make-msi.sh
upgrade_code='{9C3F6A2E-5D41-4B8E-A7C0-2F1E8D6B4A93}'
# The summary's times are read as UTC.
export TZ=UTC

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

property() {
  msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name {print $2}'
}
package_code() {
  msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'
}
# "TABLE GUID" for every GUID in every table of the package, the summary's among them.
guids() {
  local table
  for table in $(msiinfo tables "$1"); do
    msiinfo export "$1" "$table" |
      { grep -aoiE '[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}' || true; } | sed "s/^/$table /"
  done
}

# The build's package: every GUID in upper case, and the ones it must have.
msi=$msi_folder/kartini.msi
found=$(guids "$msi")
lower=$(grep -E ' .*[a-f]' <<<"$found" || true)
[[ -z $lower ]] || fail "GUIDs not in upper case: $lower"
for expected in "Property ${upgrade_code:1:36}" "Upgrade ${upgrade_code:1:36}" \
  "Property $(property "$msi" ProductCode | tr -d '{}')" \
  "_SummaryInformation $(package_code "$msi" | tr -d '{}')"; do
  grep -qxF "$expected" <<<"$found" || fail "no '$expected' among the package's GUIDs: $found"
done
[[ $(property "$msi" UpgradeCode) == "$upgrade_code" ]] ||
  fail "the upgrade code is '$(property "$msi" UpgradeCode)', not $upgrade_code"
upgrade_rows=$(msiinfo export "$msi" Upgrade | tr -d '\r' | tail -n +4 | cut -f 1 | sort -u)
[[ $upgrade_rows == "$upgrade_code" ]] || fail "the Upgrade table looks for: $upgrade_rows"
for code in "$(property "$msi" ProductCode)" "$(package_code "$msi")"; do
  [[ $code =~ ^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$ ]] || fail "'$code' is no GUID"
done

# Made twice from the same inputs, some seconds and another time zone apart (the cabinet keeps
# times to two seconds): the same bytes, with the given time in the summary.
export SOURCE_DATE_EPOCH=1500000000
TZ=Europe/Sofia "$make_msi" "$msi_folder" "$program" "$work/first.msi"
sleep 2
TZ=America/New_York "$make_msi" "$msi_folder" "$program" "$work/second.msi"
cmp "$work/first.msi" "$work/second.msi" || fail "two packages of the same inputs differ"
for field in Created "Last saved"; do
  when=$(msiinfo suminfo "$work/first.msi" | sed -n "s/^$field: //p")
  [[ $when == "Fri Jul 14 02:40:00 2017" ]] || fail "the summary's '$field' time is '$when'"
done
[[ $(property "$work/first.msi" ProductCode) == "$(property "$msi" ProductCode)" ]] ||
  fail "the product code is not the build's at another time: it is not of the contents alone"

# Another version, another program file, another text: new product and package codes, the
# same upgrade code.
variant() {
  local name=$1
  mkdir "$work/$name"
  find "$msi_folder" -maxdepth 1 -type f -exec cp {} "$work/$name/" \;
  cp "$program" "$work/$name/kartini.exe"
}
variant version
sed -i 's/Version="1\.0\.0\.0"/Version="1.0.0.1"/' "$work/version/kartini.wxs"
variant program
printf '\0' >>"$work/program/kartini.exe"
variant texts
sed -i '1s/$/ 2/' "$work/texts/kartini-msi-texts.txt"
for name in version program texts; do
  "$make_msi" "$work/$name" "$work/$name/kartini.exe" "$work/$name.msi"
  [[ $(property "$work/$name.msi" ProductCode) != "$(property "$work/first.msi" ProductCode)" ]] ||
    fail "another $name, the same product code"
  [[ $(package_code "$work/$name.msi") != "$(package_code "$work/first.msi")" ]] ||
    fail "another $name, the same package code"
  [[ $(property "$work/$name.msi" UpgradeCode) == "$upgrade_code" ]] ||
    fail "another $name, the upgrade code $(property "$work/$name.msi" UpgradeCode)"
done

((status == 0)) && echo "kartini.msi: upper-case GUIDs, its upgrade code, the same bytes again," \
  "new codes for new contents"
exit $status

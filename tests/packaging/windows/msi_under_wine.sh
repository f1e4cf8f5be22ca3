#!/usr/bin/env bash
# kartini.msi under Wine, as a school's administrator deploys it: a silent install for the whole
# machine, its files, the Start menu shortcut and its target, the entry in Programs and Features,
# the program started from the shortcut, a later version that replaces it, and a silent removal
# that leaves nothing behind. It first replaces a package made as earlier builds made it (a
# random product code, the upgrade code in lower case in its Property table).
#   msi_under_wine.sh WINE BASE_PREFIX MSI_FOLDER PROGRAM [MSI]
# MSI_FOLDER is the build's packaging/windows folder: kartini.msi and what make-msi.sh makes it
# from (for the later versions); PROGRAM is the kartini.exe the package must carry; MSI is the
# package to try, kartini.msi of MSI_FOLDER unless given (a signed one). Wine runs in a
# throw-away prefix over BASE_PREFIX, on an X server of its own.
set -euo pipefail
wine=$1
base_prefix=$2
msi_folder=$3
program=$4
msi=${5:-$msi_folder/kartini.msi}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/x11/session.bash"

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# The prefix: an overlay of the build's own where it can be mounted, else a new one.
work=$(mktemp -d /var/tmp/kartini-msi.XXXXXX)
export WINEPREFIX=$work/prefix WINEARCH=win32 WINEDEBUG=-all
# No Mono or Gecko installer, and no menu entries on this machine for the Start menu shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX" "$work/upper" "$work/work"
at_exit "mountpoint -q '$WINEPREFIX' || rm -rf '$work'"
if ((EUID == 0)) && mount -t overlay overlay \
  -o "lowerdir=$base_prefix,upperdir=$work/upper,workdir=$work/work" "$WINEPREFIX" 2>/dev/null; then
  at_exit "umount '$WINEPREFIX'"
else
  DISPLAY= "$wine" wineboot --init >/dev/null 2>&1
fi
at_exit "wineserver -k"
start_xvfb

in_wine() {
  "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'
}
windows_path() {
  echo "Z:${1//\//\\}"
}
drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/kartini"
# The package installs for the whole machine (ALLUSERS=1), so Windows puts the shortcut in the
# Start menu of all users; Wine's installer puts it in the user's own ("FIXME: set to AllUsers
# profile path if ALLUSERS is set" in its source), and so it is looked for in both.
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
find_shortcut() {
  local menu
  for menu in "${start_menus[@]}"; do
    [[ -f $menu/Картини.lnk ]] && echo "$menu/Картини.lnk"
  done
  return 0
}

# "DisplayName|DisplayVersion|Publisher" of every product in Programs and Features that is
# called Картини; the Bulgarian names come through only if the package keeps them.
# Given value names, "DisplayName|" and those values instead.
uninstall_entries() {
  local export=$work/uninstall.reg
  rm -f "$export"
  in_wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    "$(windows_path "$export")" /y >/dev/null
  python3 "$here/uninstall_entries.py" "$export" "$@"
}

wait_for_program_window() {
  local tries line
  for ((tries = 0; tries < 150; tries++)); do
    line=$(xwininfo -root -tree 2>/dev/null | grep -F '("kartini.exe" "kartini.exe")' |
      grep -F 'Изобразително изкуство - картини' | head -n 1 || true)
    if [[ -n $line ]]; then
      echo "$line"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

property() {
  msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name {print $2}'
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

find "$drive_c" | sort >"$work/before.txt"

# The package as earlier builds made it (wixl, its texts and file facts, no more), installed
# first: this one must find it by its upgrade code and replace it.
mkdir "$work/earlier"
find "$msi_folder" -maxdepth 1 -type f -exec cp {} "$work/earlier/" \;
cp "$program" "$work/earlier/kartini.exe"
sed -i -e 's/UpgradeCode="[^"]*"/UpgradeCode="9c3f6a2e-5d41-4b8e-a7c0-2f1e8d6b4a93"/' \
  "$work/earlier/kartini.wxs"
mapfile -t texts <"$msi_folder/kartini-msi-texts.txt"
(cd "$work/earlier" && wixl --arch x86 --output kartini.msi kartini.wxs &&
  "$here/../../../packaging/windows/set-texts.sh" kartini.msi "${texts[@]}" &&
  "$here/../../../packaging/windows/set-file-facts.sh" kartini.msi kartini.exe) ||
  fail "could not make the package as earlier builds made it"
earlier_code=$(property "$work/earlier/kartini.msi" ProductCode)
earlier_upgrade_code=$(property "$work/earlier/kartini.msi" UpgradeCode)
[[ $earlier_upgrade_code == "{9c3f6a2e-5d41-4b8e-a7c0-2f1e8d6b4a93}" ]] ||
  fail "the earlier package's upgrade code is $earlier_upgrade_code"
in_wine msiexec /i "$(windows_path "$work/earlier/kartini.msi")" /qn ||
  fail "the earlier package did not install"
in_wine reg query "$uninstall_key\\$earlier_code" >/dev/null ||
  fail "the earlier package is not installed as $earlier_code"

# Installed silently, for every user.
in_wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i /qn failed"
product_code=$(property "$msi" ProductCode)
in_wine reg query "$uninstall_key\\$product_code" >/dev/null ||
  fail "kartini is not installed as its product code $product_code"
in_wine reg query "$uninstall_key\\$earlier_code" >/dev/null &&
  fail "the package made as earlier builds made it was not replaced"

# The files: the program, the same bytes as built, and its licence notices beside it.
listing=$(cd "$install_dir" 2>/dev/null && ls | tr '\n' ' ')
[[ $listing == "LICENSE.txt THIRD-PARTY-NOTICES.txt kartini.exe " ]] ||
  fail "Program Files\\kartini holds: ${listing:-nothing}"
cmp -s "$program" "$install_dir/kartini.exe" || fail "the installed kartini.exe is not the built one"
grep -q 'GCC Runtime Library Exception' "$install_dir/THIRD-PARTY-NOTICES.txt" 2>/dev/null ||
  fail "THIRD-PARTY-NOTICES.txt lacks the GCC Runtime Library Exception"
grep -q 'mingw-w64' "$install_dir/THIRD-PARTY-NOTICES.txt" 2>/dev/null ||
  fail "THIRD-PARTY-NOTICES.txt lacks the mingw-w64 notices"
grep -q '^MIT License' "$install_dir/LICENSE.txt" 2>/dev/null || fail "LICENSE.txt is not kartini's"

[[ $(msiinfo export "$msi" Property | tr -d '\r' | grep '^ALLUSERS') == \
  "ALLUSERS	1" ]] || fail "the package does not install for all users (ALLUSERS=1)"

# The shortcut, named in Bulgarian, points at the installed program and shows its icon.
shortcut=$(find_shortcut)
if [[ -f $shortcut ]]; then
  python3 "$here/shortcut_target.py" "$shortcut" 'C:\Program Files\kartini\kartini.exe' ||
    fail "the shortcut does not start C:\\Program Files\\kartini\\kartini.exe with its icon"
else
  fail "no Start menu shortcut Картини.lnk; the Start menus hold:" \
    "$(ls "${start_menus[@]}" 2>/dev/null | tr '\n' ' ')"
fi

# Programs and Features: the name, the version and the publisher.
entries=$(uninstall_entries)
[[ $entries == "Картини|1.0.0.0|Разработчиците на kartini" ]] ||
  fail "Programs and Features shows: ${entries:-no Картини}"

# The program, started from the shortcut, opens its window.
if [[ -f $shortcut ]]; then
  "$wine" start "C:${shortcut#"$drive_c"}" </dev/null >/dev/null 2>&1 &
  if window=$(wait_for_program_window); then
    echo "started from the shortcut: $window"
  else
    fail "the program started from the shortcut showed no window"
  fi
  wineserver -k
fi

# What wixl leaves out, written into the package: the program file's version, Bulgarian as the
# summary's language, and where the program is and how big it is in Programs and Features (the
# package's ARPSIZE, in KiB, which Wine's installer writes as the value "Size"; Windows works out
# EstimatedSize itself).
file_version=$(msiinfo export "$msi" File | tr -d '\r' |
  awk -F '\t' '$1 == "kartini.exe" {print $5}')
[[ $file_version == 1.0.0.0 ]] || fail "kartini.exe's version in the package is '$file_version'"
template=$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')
[[ $template == "Intel;1026" ]] || fail "the summary's platform and language are '$template'"
facts=$(uninstall_entries InstallLocation Size)
[[ $facts == "Картини|C:\\Program Files\\kartini\\|"* ]] ||
  fail "Programs and Features has no install location: $facts"
size=${facts##*|}
((size > 0 && size == ($(stat -c %s "$install_dir"/* | paste -sd+) + 1023) / 1024)) ||
  fail "Programs and Features gives the size as '$size' KiB"

# A later version of the same package, made as the build makes it from the same sources with
# only its version changed (and, for a new third part, the bound of the versions it replaces).
make_version() {
  local version=$1 upgrade_below=$2 folder=$work/version-$1
  mkdir "$folder"
  find "$msi_folder" -maxdepth 1 -type f -exec cp {} "$folder/" \;
  sed -i -e "s/Version=\"1\.0\.0\.0\"/Version=\"$version\"/" \
    -e "s/\"1\.0\.1\"/\"$upgrade_below\"/g" "$folder/kartini.wxs"
  "$here/../../../packaging/windows/make-msi.sh" "$folder" "$program" \
    "$work/kartini-$version.msi" || fail "could not make version $version"
}

# Version 1.0.0.1 of the same package replaces 1.0.0.0: one entry, the new version.
make_version 1.0.0.1 1.0.1
in_wine msiexec /i "$(windows_path "$work/kartini-1.0.0.1.msi")" /qn || fail "the upgrade failed"
entries=$(uninstall_entries)
[[ $entries == "Картини|1.0.0.1|Разработчиците на kartini" ]] ||
  fail "after installing 1.0.0.1 Programs and Features shows: ${entries:-no Картини}"

# Version 1.0.1.0 replaces it in turn; then 1.0.0.0 is refused, says why in Bulgarian, and
# changes nothing: no second entry, the same files.
make_version 1.0.1.0 1.0.2
in_wine msiexec /i "$(windows_path "$work/kartini-1.0.1.0.msi")" /qn || fail "the upgrade to 1.0.1.0 failed"
entries=$(uninstall_entries)
[[ $entries == "Картини|1.0.1.0|Разработчиците на kartini" ]] ||
  fail "after installing 1.0.1.0 Programs and Features shows: ${entries:-no Картини}"
snapshot() {
  find "$drive_c" -path "$drive_c/windows" -prune -o -path "$drive_c/users/*/Temp" -prune -o \
    -type f -printf '%P %s %T@\n' | sort
  uninstall_entries InstallLocation Size
}
snapshot >"$work/newer.txt"
in_wine msiexec /i "$(windows_path "$msi")" /qn &&
  fail "1.0.0.0 installed over 1.0.1.0"
snapshot >"$work/after-downgrade.txt"
diff -u "$work/newer.txt" "$work/after-downgrade.txt" >&2 ||
  fail "the refused 1.0.0.0 changed the machine (above)"
message=$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | tail -n 1)
[[ $message == "Installed OR NOT KARTINI_NEWER_VERSION	"*"по-нова версия на Картини"* ]] ||
  fail "the refusal's condition and message are: $message"

# Removed silently: no file, shortcut, entry or registry key is left.
in_wine msiexec /x "$(windows_path "$work/kartini-1.0.1.0.msi")" /qn || fail "msiexec /x /qn failed"
entries=$(uninstall_entries)
[[ -z $entries ]] || fail "after removal Programs and Features still shows: $entries"
[[ -z $(find_shortcut) ]] || fail "the shortcut is left: $(find_shortcut)"
in_wine reg query 'HKLM\Software\kartini' >/dev/null && fail "HKLM\\Software\\kartini is left"
wineserver -w
find "$drive_c" | sort >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt" | grep -vE '/(windows/(Installer|temp)|users/[^/]+/Temp)(/|$)' || true)
[[ -z $left ]] || fail "removal left behind: $left"

((status == 0)) &&
  echo "kartini.msi: installed, started from its shortcut, upgraded, not downgraded and removed"
exit $status

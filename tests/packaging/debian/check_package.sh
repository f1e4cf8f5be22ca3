#!/usr/bin/env bash
# Checks the package that build_package.sh made against what a Debian system expects of it:
#   check_package.sh PACKAGE_DIR EXPECTED_FILES SOURCE_DIR
set -euo pipefail
packages=$1
expected_files=$2
source=$3

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mapfile -t debs < <(ls "$packages"/*.deb)
[[ ${#debs[@]} -eq 1 ]] || {
  echo "FAIL: expected one package in $packages, found ${#debs[@]}"
  exit 1
}
deb=${debs[0]}

field() {
  dpkg-deb --field "$deb" "$1"
}

# Name, version and architecture: the file name apt and dpkg expect, and the version the
# AppStream metadata announces as the newest release.
release=$(grep -oE '<release version="[^"]+"' "$source/packaging/org.example.kartini.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)
[[ $(field Package) == kartini ]] || fail "package name is '$(field Package)'"
[[ $(field Version) == "$release" ]] || fail "version $(field Version), newest release $release"
[[ $(basename "$deb") == "kartini_${release}_$(field Architecture).deb" ]] ||
  fail "package file is named $(basename "$deb")"

# Files: exactly the expected ones, directories aside.
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort)
if [[ $actual != "$(sort "$expected_files")" ]]; then
  fail "the package's files differ from $expected_files:"
  diff <(sort "$expected_files") <(echo "$actual") || true
fi

# Dependencies: the toolkit (whose X11 plugin is part of libqt6gui6), the window's font with
# Cyrillic letters and the toolkit's Bulgarian texts, so that `apt install` of the package alone
# brings all the program needs; and nothing it does not need.
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-liberation2 qt6-translations-l10n; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
for unneeded in qt6-qpa-plugins; do
  grep -qE "(^|, )$unneeded( |,|$)" <<<"$depends" && fail "Depends names $unneeded: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

# The metadata is installed as written, so the validated files are the installed ones.
cmp "$source/packaging/org.example.kartini.desktop" \
  "$root/usr/share/applications/org.example.kartini.desktop" || fail "desktop entry changed"
cmp "$source/packaging/org.example.kartini.metainfo.xml" \
  "$root/usr/share/metainfo/org.example.kartini.metainfo.xml" || fail "metadata changed"

# The Debian changelog and the manual pages are compressed without a name or a time in them.
for compressed in usr/share/doc/kartini/changelog.gz usr/share/man/man1/kartini.1.gz \
  usr/share/man/bg/man1/kartini.1.gz; do
  [[ $(od -An -tu4 -j4 -N4 "$root/$compressed" | tr -d ' ') == 0 ]] ||
    fail "/$compressed carries a time stamp"
done
# The scalable icon is the vector the sized ones are drawn from.
cmp "$source/packaging/icons/org.example.kartini.svg" \
  "$root/usr/share/icons/hicolor/scalable/apps/org.example.kartini.svg" || fail "scalable icon changed"

# Each icon is as large as the theme folder it lies in says: width and height from the PNG header.
for icon in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "${width}x${height}" == "$folder" ]] || fail "$folder icon is ${width}x${height}"
done

# The architecture named is the program's own: a cross build's package names its target, not the
# machine that built it (apt would install an "amd64" package holding ARM code on a PC).
machine=$(readelf -h "$root/usr/bin/kartini" | sed -n 's/^ *Machine: *//p')
flags=$(readelf -h "$root/usr/bin/kartini" | sed -n 's/^ *Flags: *//p')
case $(field Architecture) in
  amd64) [[ $machine == *X86-64 ]] ;;
  i386) [[ $machine == *80386 ]] ;;
  arm64) [[ $machine == AArch64 ]] ;;
  # Debian's armhf passes floating point numbers in the FPU's registers, armel does not.
  armhf) [[ $machine == ARM && $flags == *hard-float* ]] ;;
  *) false ;;
esac || fail "Architecture $(field Architecture), but the program is for $machine ($flags)"

# The program finds its libraries where the system keeps them, not in the build folder.
if readelf -d "$root/usr/bin/kartini" | grep -qE 'RPATH|RUNPATH'; then
  fail "the program carries a library path: $(readelf -d "$root/usr/bin/kartini" | grep PATH)"
fi

if ((failures > 0)); then
  exit 1
fi
echo "$(basename "$deb"): $(wc -l <<<"$actual") files; Depends: $depends"

#!/usr/bin/env bash
# Builds the program and its package a second time, from scratch in a folder of its own, and
# compares the two packages byte for byte: the same sources and SOURCE_DATE_EPOCH must give the
# same package, wherever it is built.
#   reproducible.sh SOURCE_DIR BUILD_TYPE PACKAGE_DIR SCRATCH_DIR [CMAKE_OPTION...]
# CMAKE_OPTIONs (a cross build's toolchain file) go to the second build's configuration.
set -euo pipefail
source_dir=$1
build_type=$2
first=$(ls "$3"/*.deb)
scratch=$4
shift 4
here=$(dirname "${BASH_SOURCE[0]}")

rm -rf "$scratch"
mkdir -p "$scratch"
cmake -S "$source_dir" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DKARTINI_BUILD_TESTS=OFF -DKARTINI_BUILD_BENCHMARKS=OFF "$@" >"$scratch/build.log" 2>&1 &&
  cmake --build "$scratch/build" >>"$scratch/build.log" 2>&1 || {
  tail -n 30 "$scratch/build.log"
  echo "FAIL: the second build failed"
  exit 1
}
second=$("$here/build_package.sh" "$scratch/build" "$scratch/deb")

if cmp -s "$first" "$second"; then
  echo "$(basename "$first"): the same $(stat -c %s "$first") bytes from both builds"
  rm -rf "$scratch"
  exit 0
fi
echo "FAIL: the two builds give different packages ($first, $second)"
for deb in "$first" "$second"; do
  echo "== $deb"
  dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time
  dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time
done
exit 1

#!/usr/bin/env bash
# Makes the Debian package of this build, as `cpack -G DEB` in the build folder does, into a
# folder of its own: build_package.sh BUILD_DIR OUTPUT_DIR
# The build itself chooses the time the package's files carry (packaging/source_date.cmake.in);
# one set outside would hide whether it does.
set -euo pipefail
build=$1
output=$2
unset SOURCE_DATE_EPOCH
rm -rf "$output"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$output" >"$output/cpack.log" 2>&1 || {
  cat "$output/cpack.log"
  exit 1
}
ls "$output"/*.deb

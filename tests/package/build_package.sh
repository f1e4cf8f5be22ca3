#!/usr/bin/env bash
# Makes the Debian package of this build, as `cpack -G DEB` in the build folder does, into a
# folder of its own: build_package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1
output=$2
rm -rf "$output"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$output" >"$output/cpack.log" 2>&1 || {
  cat "$output/cpack.log"
  exit 1
}
ls "$output"/*.deb

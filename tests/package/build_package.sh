#!/usr/bin/env bash
# Makes the Debian package of this build, as `cpack -G DEB` in the build folder does, into a
# folder of its own: build_package.sh BUILD_DIR OUTPUT_DIR
# Every file in the package gets the time of the newest Debian changelog entry, unless
# SOURCE_DATE_EPOCH already names one, so that the same sources give the same package.
set -euo pipefail
build=$1
output=$2
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/debian/changelog" -STimestamp)
  export SOURCE_DATE_EPOCH
fi
rm -rf "$output"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$output" >"$output/cpack.log" 2>&1 || {
  cat "$output/cpack.log"
  exit 1
}
ls "$output"/*.deb

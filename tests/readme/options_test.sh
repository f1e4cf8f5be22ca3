#!/usr/bin/env bash
# The build options that need one another: the benchmarks without the tests stop the configuration
# with a message that names both options, instead of failing later at link time.
#   options_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if cmake -S "$source_dir" -B "$scratch/build" -G Ninja -DKARTINI_BUILD_TESTS=OFF \
  -DKARTINI_BUILD_BENCHMARKS=ON >"$scratch/log" 2>&1; then
  echo "FAIL: benchmarks without tests configured without complaint" >&2
  exit 1
fi
if ! grep -q "KARTINI_BUILD_BENCHMARKS=ON needs KARTINI_BUILD_TESTS=ON" "$scratch/log"; then
  echo "FAIL: the configuration failed, but not with the message about the two options:" >&2
  cat "$scratch/log" >&2
  exit 1
fi
echo "PASS: benchmarks without tests stop at configuration, naming both options"

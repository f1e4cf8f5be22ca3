#!/usr/bin/env bash
# lintian --pedantic on the package: every error, warning, info, pedantic and experimental remark
# fails. The package overrides no tag; one that must be overridden gets its reason on the line
# before it in the package's override file.   lintian.sh PACKAGE_DIR
set -euo pipefail
deb=$(ls "$1"/*.deb)

# Every level shown, none left out after a few of a kind; lintian fails on any of them.
report=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic,experimental "$deb" 2>&1) || failed=1
remarks=$(grep -E '^[EWIPXO]: ' <<<"$report" || true)
if [[ -n ${failed:-} || -n $remarks ]]; then
  echo "FAIL: lintian --pedantic:"
  echo "$report"
  exit 1
fi
echo "lintian --pedantic $(basename "$deb"): no remarks"

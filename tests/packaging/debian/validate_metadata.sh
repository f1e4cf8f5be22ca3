#!/usr/bin/env bash
# Validates the desktop entry or the AppStream metadata as strictly as the tools allow:
#   validate_metadata.sh desktop FILE | appstream FILE
# Every remark fails, down to appstreamcli's infos (a missing content rating is only one), but
# for its capital-letter check, which knows only Latin letters and flags every Bulgarian sentence.
set -euo pipefail
kind=$1
file=$2
case $kind in
  desktop)
    report=$(desktop-file-validate "$file" 2>&1) || {
      echo "$report"
      exit 1
    }
    ;;
  appstream)
    report=$(appstreamcli validate --pedantic --no-net --no-color "$file" 2>&1) || {
      echo "$report"
      exit 1
    }
    report=$(grep -E '^[WEPI]:' <<<"$report" | grep -v -- '-first-word-not-capitalized' || true)
    ;;
  *)
    echo "usage: validate_metadata.sh desktop|appstream FILE" >&2
    exit 2
    ;;
esac
if [[ -n $report ]]; then
  echo "$report"
  exit 1
fi
echo "$file: valid"

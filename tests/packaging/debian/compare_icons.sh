#!/usr/bin/env bash
# The vector icon, rendered at 32 x 32, shows the same picture as the window's 32 x 32 pixel
# icon: the root mean square of the colour difference over all pixels, transparency included,
# stays small. compare_icons.sh WINDOW_ICON.xpm RENDERED_32.png
set -euo pipefail
# A picture with the same outline but other colours, or shifted by two pixels, is well above 0.1.
limit=0.1
# compare fails whenever the pictures differ at all; the measure is what counts.
difference=$( (compare -metric RMSE -alpha on "$1" "$2" null: 2>&1 || true) |
  sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
[[ -n $difference ]] || {
  echo "FAIL: ImageMagick could not compare $1 and $2"
  exit 1
}
echo "normalised colour difference: $difference (limit $limit)"
awk -v d="$difference" -v limit="$limit" 'BEGIN { exit !(d <= limit) }' || {
  echo "FAIL: the rendered icon differs from the window icon"
  exit 1
}

#!/usr/bin/env bash
# Runs a test program against a private X server at a given dpi, as a desktop sets it, and in a
# given desktop theme: under_xvfb.sh DPI THEME PROGRAM [ARGUMENTS...]
# THEME is "plain" (the toolkit's own colours) or "dark" (the GTK platform theme with Adwaita's
# dark variant, as on a Debian desktop with a dark theme).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../support/x11/session.bash"
dpi=$1
theme=$2
shift 2

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/toolkit_leaks.supp"

start_xvfb
echo "Xft.dpi: $dpi" | xrdb -merge
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
  QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME \
  XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
case $theme in
  plain) ;;
  dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark KARTINI_EXPECT_DARK_THEME=1 ;;
  *) echo "unknown theme $theme" >&2; exit 2 ;;
esac
"$@"

#!/usr/bin/env bash
# Runs a test program against a private X server at a given dpi, as a desktop sets it, and in a
# given desktop theme: under_xvfb.sh DPI THEME PROGRAM [ARGUMENTS...]
# THEME is "plain" (the toolkit's own colours), "dark" (the GTK platform theme with Adwaita's
# dark variant, as on a Debian desktop with a dark theme), "high-contrast" and
# "high-contrast-inverse" (the GTK platform theme, with GTK_THEME naming GNOME's high-contrast
# themes), or "high-contrast-switch" (GNOME's high-contrast switch turned on in a settings store of
# the run's own, handed out by a stand-in for the desktop's settings portal on a session bus of
# its own; the test turns it off and on again).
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
# GNOME's settings as a fresh account has them, whatever the user running the tests chose: no
# session bus, so no desktop portal hands out the user's own, but the run's where it asks for one.
export XDG_CONFIG_HOME=$x11_scratch/config
mkdir -p "$XDG_CONFIG_HOME"
unset DBUS_SESSION_BUS_ADDRESS

start_session_bus() {
  local address_file=$x11_scratch/bus
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" \
    >"$x11_scratch/bus.log" 2>&1 &
  local pid=$! tries
  at_exit "kill $pid; wait $pid"
  for ((tries = 0; tries < 100; tries++)); do
    if [[ -s $address_file ]]; then
      DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
      export DBUS_SESSION_BUS_ADDRESS
      return 0
    fi
    sleep 0.1
  done
  echo "the session bus did not start:" >&2
  cat "$x11_scratch/bus.log" >&2
  return 1
}

# A stand-in for the desktop's settings portal, handing out GNOME's settings from the store.
start_settings_portal() {
  local ready_file=$x11_scratch/portal-ready
  "$here/settings_portal.py" org.gnome.desktop.a11y.interface org.gnome.desktop.interface \
    >"$ready_file" 2>"$x11_scratch/portal.log" &
  local pid=$! tries
  at_exit "kill $pid; wait $pid"
  for ((tries = 0; tries < 100; tries++)); do
    if [[ -s $ready_file ]]; then
      return 0
    fi
    sleep 0.1
  done
  echo "the settings portal did not start:" >&2
  cat "$x11_scratch/portal.log" >&2
  return 1
}

case $theme in
  plain) ;;
  dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark KARTINI_EXPECT_DARK_THEME=1 ;;
  high-contrast)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast
    export KARTINI_EXPECT_HIGH_CONTRAST=black-on-white
    ;;
  high-contrast-inverse)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrastInverse
    export KARTINI_EXPECT_HIGH_CONTRAST=white-on-black
    ;;
  high-contrast-switch)
    start_session_bus
    gsettings set org.gnome.desktop.a11y.interface high-contrast true
    [[ $(gsettings get org.gnome.desktop.a11y.interface high-contrast) == true ]]
    start_settings_portal
    export QT_QPA_PLATFORMTHEME=gtk3 KARTINI_EXPECT_HIGH_CONTRAST=black-on-white
    export KARTINI_HIGH_CONTRAST_SWITCH=1
    ;;
  *) echo "unknown theme $theme" >&2; exit 2 ;;
esac
"$@"

#!/usr/bin/env bash
# When the window cannot be shown, the program says what failed in one line and exits with
# status 1, never with the toolkit's abort and its advice to reinstall: no display, a display that
# cannot be opened or refuses the connection, a toolkit platform plugin that is missing or cannot
# start, no font. The display libraries' own lines are not let through.
#   no_display_test.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# check WHAT PATTERN COMMAND...: one line matching the shell PATTERN, status 1.
check() {
  local what=$1 pattern=$2
  shift 2
  local output status
  # A program that shows its window after all would wait for ever: it fails after 20 seconds.
  output=$(timeout 20 "$@" 2>&1 </dev/null)
  status=$?
  [[ $status == 1 ]] || { echo "FAIL ($what): status $status, output: $output"; exit 1; }
  [[ $(wc -l <<<"$output") == 1 ]] || { echo "FAIL ($what): more than one line: $output"; exit 1; }
  # shellcheck disable=SC2053
  [[ $output == $pattern ]] || { echo "FAIL ($what): unclear message: $output"; exit 1; }
  grep -qi 'reinstall' <<<"$output" && { echo "FAIL ($what): $output"; exit 1; }
  echo "$what: $output"
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME
  -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH -u FONTCONFIG_FILE)

check "no DISPLAY" 'kartini: no display *(DISPLAY is not set)*' "${clean[@]}" "$program"
# The X11 platform chosen by name needs DISPLAY just the same; the plugin is not what is missing.
check "QT_QPA_PLATFORM=xcb, no DISPLAY" 'kartini: no display *(DISPLAY is not set)*' \
  "${clean[@]}" QT_QPA_PLATFORM=xcb "$program"
check "-platform xcb, no DISPLAY" 'kartini: no display *(DISPLAY is not set)*' \
  "${clean[@]}" "$program" -platform xcb
# A display that is named but has no server behind it.
check "dead DISPLAY" 'kartini: cannot open the display ":4711"*' "${clean[@]}" DISPLAY=:4711 \
  "$program"
# A Wayland-only session goes on to the toolkit, which finds no compositor there.
check "dead WAYLAND_DISPLAY, no DISPLAY" \
  'kartini: cannot connect to the Wayland display "kartini-test-none"*' \
  "${clean[@]}" WAYLAND_DISPLAY=kartini-test-none "$program"
check "QT_QPA_PLATFORM=wayland, no compositor" 'kartini: cannot connect to the Wayland display*' \
  "${clean[@]}" DISPLAY=:4711 QT_QPA_PLATFORM=wayland "$program"
# Without a runtime folder the Wayland library would add a line of its own about it.
check "dead WAYLAND_DISPLAY, no XDG_RUNTIME_DIR" \
  'kartini: cannot connect to the Wayland display "kartini-test-none"*' \
  "${clean[@]}" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=kartini-test-none "$program"
# Not a socket at all, named by its path.
check "WAYLAND_DISPLAY a plain file" 'kartini: cannot connect to the Wayland display*' \
  "${clean[@]}" WAYLAND_DISPLAY="$scratch/not-a-socket" \
  bash -c ': >"$1"; exec "$2"' - "$scratch/not-a-socket" "$program"
# An X server that lets in only the holders of its cookie: the X library would print the
# server's reason on lines of its own, and the message would blame a missing server.
xauth -q -f "$scratch/server-auth" add :0 . "$(mcookie)" 2>/dev/null
Xvfb -displayfd 3 -auth "$scratch/server-auth" -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for ((tries = 0; tries < 100; tries++)); do
  [[ -s $scratch/display ]] && break
  sleep 0.1
done
[[ -s $scratch/display ]] || { echo "FAIL: Xvfb did not start: $(cat "$scratch/xvfb.log")"; exit 1; }
locked=":$(head -n 1 "$scratch/display")"
check "X server refuses the connection" \
  "kartini: the display \"$locked\" refused the connection (authorisation)*" \
  "${clean[@]}" DISPLAY="$locked" XAUTHORITY="$scratch/no-cookie" "$program"
# The toolkit's own choices: the display is not what failed.
check "QT_QPA_PLATFORM=bogus" 'kartini: the toolkit has no platform plugin "bogus" (it has: *xcb*)*' \
  "${clean[@]}" DISPLAY=:4711 QT_QPA_PLATFORM=bogus "$program"
check "-platform bogus" 'kartini: the toolkit has no platform plugin "bogus"*' \
  "${clean[@]}" DISPLAY=:4711 "$program" -platform bogus
# The X11 plugin missing: the program's copy looks for the toolkit's plugins in an empty folder.
mkdir -p "$scratch/bin" "$scratch/plugins"
cp "$program" "$scratch/bin/kartini"
printf '[Paths]\nPlugins=%s\n' "$scratch/plugins" >"$scratch/bin/qt.conf"
check "no X11 plugin" 'kartini: the toolkit has no platform plugin "xcb"*' \
  "${clean[@]}" DISPLAY=:4711 "$scratch/bin/kartini"
# No font at all, on a platform that needs no display.
cat >"$scratch/no-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$scratch/no-fonts</dir><cachedir>$scratch/font-cache</cachedir></fontconfig>
CONF
check "no font" 'kartini: no font with Cyrillic letters*' \
  "${clean[@]}" QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$scratch/no-fonts.conf" "$program"

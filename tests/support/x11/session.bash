# A private X server for tests that show the real program. Source this file, then:
#   start_xvfb [WxH]           starts Xvfb on a display no one uses and exports DISPLAY
#   start_kartini PROGRAM      starts PROGRAM on it, in the background, with a clean Qt environment
#   wait_for_window            prints "ID WIDTHxHEIGHT" of the program's mapped window
#   at_exit COMMAND            runs COMMAND when the script ends
# Everything started here is stopped when the script ends, whether it passes, fails or is killed.

exit_commands=()

at_exit() {
  exit_commands+=("$1")
}

run_exit_commands() {
  local i
  for ((i = ${#exit_commands[@]} - 1; i >= 0; i--)); do
    eval "${exit_commands[i]}" >/dev/null 2>&1 || true
  done
}

trap run_exit_commands EXIT
# Window titles and captions are UTF-8; the tools must not print them as octal escapes.
export LC_ALL=C.UTF-8
trap 'exit 143' TERM INT HUP

x11_scratch=$(mktemp -d)
at_exit "rm -rf '$x11_scratch'"
# Qt wants a private runtime folder and warns on every start without one.
export XDG_RUNTIME_DIR=$x11_scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_xvfb() {
  # The screen's size: the argument, else KARTINI_XVFB_SCREEN (with or without its depth).
  local size=${1:-${KARTINI_XVFB_SCREEN:-1280x1024}}
  size=${size%x24}
  local display_file=$x11_scratch/display
  rm -f "$display_file"
  # -displayfd picks a free display and writes its number once the server accepts clients;
  # -noreset keeps resources set with xrdb when the last client leaves.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" \
    >"$x11_scratch/xvfb.log" 2>&1 &
  local pid=$!
  xvfb_pid=$pid
  at_exit "kill $pid; wait $pid"
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    if [[ -s $display_file ]]; then
      export DISPLAY=":$(head -n 1 "$display_file")"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start:" >&2
  cat "$x11_scratch/xvfb.log" >&2
  return 1
}

kartini_pid=

# Extra NAME=VALUE words before the program set its environment.
start_kartini() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_AUTO_SCREEN_SCALE_FACTOR -u LD_LIBRARY_PATH \
    "$@" >"$x11_scratch/kartini.log" 2>&1 &
  kartini_pid=$!
  at_exit "kill $kartini_pid; wait $kartini_pid"
}

stop_kartini() {
  kill "$kartini_pid" 2>/dev/null || true
  wait "$kartini_pid" 2>/dev/null || true
}

# The window of class kartini, once it is mapped and viewable; fails after ten seconds.
wait_for_window() {
  local tries line id
  for ((tries = 0; tries < 100; tries++)); do
    if ! kill -0 "$kartini_pid" 2>/dev/null; then
      echo "kartini ended before showing its window:" >&2
      cat "$x11_scratch/kartini.log" >&2
      return 1
    fi
    line=$(xwininfo -root -tree 2>/dev/null | grep -F '("kartini" "kartini")' | head -n 1 || true)
    if [[ -n $line ]]; then
      id=$(awk '{print $1}' <<<"$line")
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo "$id $(grep -oE '[0-9]+x[0-9]+\+' <<<"$line" | head -n 1 | tr -d +)"
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "kartini showed no window within ten seconds:" >&2
  cat "$x11_scratch/kartini.log" >&2
  return 1
}

# Sourced by the tests that need a real X display. Defines start_virtual_display, which starts
# Xvfb on a free display number, waits until that display takes a client connection and exports
# DISPLAY. On failure it prints why and returns 1, leaving DISPLAY unset.
#   start_virtual_display WORK_FOLDER SIZE    (SIZE as 1280x1024)
# The caller kills $virtual_display_pid when done.

virtual_display_pid=

start_virtual_display() {
  local work=$1 size=$2 display_number="" python=/usr/bin/python3
  [ -x "$python" ] || python=python3
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  virtual_display_pid=$!
  if ! read -r -t 20 display_number <"$work/display" || [ -z "$display_number" ]; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    return 1
  fi
  # Xvfb names its number before every client is sure to get in; wait for a real connection.
  # (-noreset: the server must not start afresh when that first client leaves.)
  local tries
  for tries in $(seq 1 100); do
    if DISPLAY=":$display_number" "$python" -c 'import Xlib.display; Xlib.display.Display().close()' \
        2>/dev/null; then
      export DISPLAY=":$display_number"
      return 0
    fi
    kill -0 "$virtual_display_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb named display :$display_number but takes no connection:"
  cat "$work/xvfb.log"
  return 1
}

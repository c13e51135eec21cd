#!/usr/bin/env bash
# Plays the game as a screen reader user would: starts it on a virtual display (Xvfb) with a
# D-Bus session and the accessibility bus, then runs screen_reader_test.py, which reads and
# drives the window through AT-SPI only.
#   run_screen_reader_test.sh GAME_EXECUTABLE VERSION
# Exits 77 (skipped) only when no display server can be started; anything else missing is a
# failure, since the project's set-up installs it (scripts/common.sh).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside-session" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: no display server can be started here (Xvfb is not installed)."
    exit 77
  fi
  for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (install dbus and dbus-x11)."; exit 1; }
  done
  exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift
game=$1
version=$2

python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is missing (install python3-pyatspi)."; exit 1; }
"$python" -c 'import Xlib' 2>/dev/null || { echo "FAIL: python3-xlib is missing."; exit 1; }
command -v xdotool >/dev/null 2>&1 || { echo "FAIL: xdotool is missing."; exit 1; }

# A display of its own, taking connections before anything is started on it.
source "$here/../support/virtual_display.sh"
source "$here/../support/desktop_session.sh"
begin_session_work
if ! start_virtual_display "$work" 1280x1024; then
  echo "SKIPPED: no display server can be started here."
  exit 77
fi
pids+=("$virtual_display_pid")

# The accessibility bus, switched on as a screen reader switches it on.
start_accessibility_bus "$work" || { echo "FAIL: the accessibility bus cannot be started."; exit 1; }
pids+=("$accessibility_bus_pid")

# The game with its files in a fresh folder, in English, the licence already accepted.
use_private_home
mkdir -p "$XDG_DATA_HOME/gridlark"
printf '[Settings]\r\nVersion=%s\r\nText language=En\r\nLook=Classic\r\n' "$version" >"$XDG_DATA_HOME/gridlark/grilmo.ini"
QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

status=0
"$python" "$here/screen_reader_test.py" "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the game's output"
  cat "$work/game.log"
fi
exit "$status"

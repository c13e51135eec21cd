#!/usr/bin/env bash
# The game heard through the real Orca screen reader: Orca runs on a virtual display with its
# own D-Bus session, and speech-dispatcher's generic module writes each text Orca speaks to a
# file. Keys go through X's test extension once the game's window has the keyboard; each step
# waits until Orca has said what it must (never a fixed time) and then checks it:
# - the arrow to another row speaks that one cell, not the row's twenty;
# - Enter with no word chosen is refused aloud;
# - the status key (Ctrl+I) speaks the puzzle's time, hints and words left.
#   run_orca_test.sh GAME_EXECUTABLE
# Exits 77 (skipped) only when no display server can be started.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside-session" ]; then
  command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is not installed."; exit 77; }
  for tool in dbus-run-session orca speech-dispatcher xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing."; exit 1; }
  done
  exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift
game=$1
python=/usr/bin/python3
[ -x "$python" ] || python=python3

source "$here/../support/virtual_display.sh"
source "$here/../support/desktop_session.sh"
begin_session_work
if ! start_virtual_display "$work" 1280x1024; then
  echo "SKIPPED: no display server can be started here."
  exit 77
fi
pids+=("$virtual_display_pid")
start_accessibility_bus "$work" || { echo "FAIL: the accessibility bus cannot be started."; exit 1; }
pids+=("$accessibility_bus_pid")

use_private_home
speech_to_file "$work" "$work/speech.txt"
# The game, its data and its files in a folder of its own, the licence already accepted.
copy_game "$(dirname "$game")" "$work/game"

# speech-dispatcher of this run only, ended with it; Orca connects to it.
speech-dispatcher --run-single --timeout 0 >"$work/speech-dispatcher.log" 2>&1 &
pids+=($!)
orca --replace >"$work/orca.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb "$work/game/gridlark" >"$work/game.log" 2>&1 &
pids+=($!)

status=0
"$python" "$here/orca_test.py" "$work/speech.txt" "$work/game/entre.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- what Orca said"
  cat "$work/speech.txt"
  echo "--- the game's output"
  cat "$work/game.log"
fi
exit "$status"

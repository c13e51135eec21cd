#!/usr/bin/env bash
# Plays the game with the Orca screen reader on a virtual display and prints what Orca said:
# speech-dispatcher's generic module writes each text Orca speaks to a file instead of a
# voice. For listening to the game as a blind player does, and for counting what a solve
# costs in words.
#   tools/orca_session.sh [--first-run] [GAME] -- KEY...
#   tools/orca_session.sh --solve [GAME]
# With --solve, tools/orca_solve.py solves the first puzzle by keyboard and prints the keys it
# pressed and the words Orca said.
# GAME defaults to build/test/bin/gridlark. With --first-run the game starts with no settings,
# on its licence window. Each KEY is an xdotool key name ("Right",
# "ctrl+i", "c") pressed once the game's window has the keyboard, 1.5 s apart, so that Orca
# says everything it has to say between them. Installs orca and speech-dispatcher when
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" != "--inside-session" ]; then
  # shellcheck source=../scripts/common.sh
  source "$root/scripts/common.sh"
  install_missing_packages xvfb dbus-x11 at-spi2-core xdotool python3-xlib orca speech-dispatcher
  exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift
first_run=false
solve=false
if [ "${1:-}" = "--first-run" ]; then
  first_run=true
  shift
elif [ "${1:-}" = "--solve" ]; then
  solve=true
  shift
fi
game="$root/build/test/bin/gridlark"
if [ "${1:-}" != "--" ] && [ $# -gt 0 ]; then
  game=$1
  shift
fi
[ "${1:-}" = "--" ] && shift

source "$root/tests/support/virtual_display.sh"
source "$root/tests/support/desktop_session.sh"
begin_session_work
start_virtual_display "$work" 1280x1024
pids+=("$virtual_display_pid")
start_accessibility_bus "$work"
pids+=("$accessibility_bus_pid")

# Speech into a file: speech-dispatcher's own configuration, in a folder of this run.
use_private_home
speech_to_file "$work" "$work/speech.txt"
copy_game "$(dirname "$game")" "$work/game"
if $first_run; then rm "$work/game/grilmo.ini"; fi
orca --replace >"$work/orca.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/speech.txt" ] && break; sleep 0.1; done  # "Screen reader on."
QT_QPA_PLATFORM=xcb "$work/game/gridlark" >"$work/game.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --pid "${pids[-1]}" --name '.' windowfocus --sync >/dev/null
sleep 3
if $solve; then
  xdotool key Escape  # the first puzzle is finished at once
  for _ in $(seq 1 100); do [ -s "$work/game/entre.txt" ] && break; sleep 0.1; done
  sleep 2
  status=0
  python3 "$root/tools/orca_solve.py" "$work/speech.txt" "$work/game" || status=$?
  cp "$work/speech.txt" "${GRIDLARK_SPEECH_COPY:-/dev/null}"
  exit "$status"
fi
for key in "$@"; do
  xdotool key "$key"
  sleep 1.5
done
cat "$work/speech.txt"

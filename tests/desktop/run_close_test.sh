#!/usr/bin/env bash
# Closes the real game as a window manager closes a window (its close box, Alt+F4, the end
# of the session): a WM_DELETE_WINDOW message on a virtual display (Xvfb). The game must
# save and end by itself, as Quit does.
#   run_close_test.sh GAME_FOLDER
# GAME_FOLDER holds the built game and its data (the build's bin/). Exits 77 (skipped) only
# when no display server can be started; anything else missing is a failure, since the
# project's set-up installs it (scripts/common.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
built=$1

command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is not installed."; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "FAIL: xdotool is missing."; exit 1; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import Xlib' 2>/dev/null || { echo "FAIL: python3-xlib is missing."; exit 1; }

source "$here/../support/virtual_display.sh"
source "$here/../support/desktop_session.sh"
begin_session_work
if ! start_virtual_display "$work" 1280x1024; then
  echo "SKIPPED: no display server can be started here."
  exit 77
fi
pids+=("$virtual_display_pid")
export QT_QPA_PLATFORM=xcb
use_private_home

# The game, its data and its files in a folder of its own, the licence already accepted.
copy_game "$built" "$work/game"
"$work/game/gridlark" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

fail() {
  echo "FAIL: $*"
  echo "--- the game's output"
  cat "$work/game.log"
  exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gridlark ' | head -n1) || fail "no window"
# The first puzzle is built and saved, then a word of it is played, so that there is progress
# to keep.
for _ in $(seq 1 600); do [ -s "$work/game/entre.txt" ] && break; sleep 0.1; done
[ -s "$work/game/entre.txt" ] || fail "no first puzzle"
rm -f "$work/game/gridlark-progress.txt"

"$python" "$here/send_close.py" "$window"
for _ in $(seq 1 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game is still running after the close"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q "Version=" "$work/game/grilmo.ini" || fail "the settings were not saved: $(cat "$work/game/grilmo.ini")"
[ -s "$work/game/gridlark-progress.txt" ] || fail "the progress was not saved"
echo "PASS"

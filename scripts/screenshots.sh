#!/usr/bin/env bash
# Takes the README's screenshots from the running game under a virtual display: the Modern
# look in light and dark colours and the Classic look, each on puzzle No 48213 with a few
# words revealed and one cell selected.
#
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR holds the built game (default build/release, as ./run.sh makes it); OUT_DIR gets
# modern-light.png, modern-dark.png and classic.png (default docs/screenshots). Needs Xvfb,
# xdotool and ImageMagick's import, which it installs when they are missing.
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"
build=${1:-$GRIDLARK_ROOT/build/release}
out=${2:-$GRIDLARK_ROOT/docs/screenshots}
install_missing_packages xvfb xdotool imagemagick
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, whatever else runs.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x860x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# shot NAME LOOK SCHEME
shot() {
  local name=$1 look=$2 scheme=$3 game="$work/$1"
  mkdir -p "$game"
  # The game, its data and its files in one folder of its own, as an unpacked copy has them.
  find "$build/bin" -maxdepth 1 -type f ! -name '*test*' ! -name 'gridlark-*' -exec cp {} "$game/" \;
  cp -r "$build/bin/icons" "$game/" 2>/dev/null || true
  printf '[Settings]\r\nText language=En\r\nLook=%s\r\nScheme=%s\r\n[Window]\r\nWidth=%s\r\nHeight=%s\r\n' \
    "$look" "$scheme" "$4" "$5" >"$game/grilmo.ini"
  "$game/gridlark" >"$game/log" 2>&1 &
  game_pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Gridlark ' | head -n1)
  sleep 1.5
  xdotool windowfocus --sync "$window"
  # Open puzzle No 48213, and finish its build at once.
  xdotool key ctrl+o
  local dialog
  dialog=$(xdotool search --sync --onlyvisible --name 'Open puzzle number' | head -n1)
  sleep 0.5
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 40 48213
  xdotool key Return
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  sleep 1
  # Reveal the words through a few cells, then select one more.
  local cell
  for cell in "$6" "$7" "$8"; do
    xdotool mousemove --window "$window" ${cell/,/ } click 1
    sleep 0.2
    xdotool key ctrl+r
    sleep 0.2
  done
  xdotool mousemove --window "$window" ${9/,/ } click 1
  xdotool mousemove --window "$window" 5 5
  sleep 0.6
  import -window "$window" "$out/$name.png"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  echo "$out/$name.png"
}

# Places on the board, in the window's pixels, differ between the looks.
shot modern-light Modern Light 1120 700 88,85 146,201 262,143 204,317
shot modern-dark Modern Dark 1120 700 88,85 146,201 262,143 204,317
shot classic Classic Light 742 574 25,45 55,103 115,73 85,163

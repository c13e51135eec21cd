#!/usr/bin/env bash
# Installs what is missing, builds Gridlark in release mode and starts it; with --web, builds
# the browser version and serves it on 127.0.0.1 instead.
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

# ./run.sh --web [PORT]: the browser version instead, built and served on 127.0.0.1.
if [ "${1:-}" = "--web" ]; then
  shift
  exec "$GRIDLARK_ROOT/scripts/web.sh" serve "$@"
fi

install_missing_packages "${GRIDLARK_PACKAGES[@]}"
configure_and_build "$GRIDLARK_ROOT/build/release" Release -DBUILD_TESTING=OFF \
  -DGRIDLARK_BUILD_BENCH=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Gridlark needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Start it from a desktop session, or without a screen: xvfb-run -a ./run.sh" >&2
  exit 2
fi
exec "$GRIDLARK_ROOT/build/release/bin/gridlark" "$@"

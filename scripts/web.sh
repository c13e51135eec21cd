#!/usr/bin/env bash
# The browser version: builds the core to WebAssembly with Emscripten and lays out the page's
# static files in build/web/site, ready to serve or publish as they are.
#   scripts/web.sh build          build the site (the default)
#   scripts/web.sh serve [PORT]   build it and serve it on 127.0.0.1 (default port 8213)
#   scripts/web.sh test           build it and run its tests in headless Chromium (GRIDLARK_GEN
#                                 may name the gridlark-gen to compare puzzles with)
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

WEB_BUILD="$GRIDLARK_ROOT/build/web"
SITE="$WEB_BUILD/site"

build_site() {
  install_missing_packages "${GRIDLARK_WEB_PACKAGES[@]}"
  install_missing_commands "${GRIDLARK_WEB_COMMAND_PACKAGES[@]}"
  # Debian's Emscripten runs its JavaScript tools with node, which finds Debian's node
  # modules (acorn) there even when another node is installed.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S "$GRIDLARK_ROOT/src/web" -B "$WEB_BUILD/module" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$WEB_BUILD/module" --parallel "$(nproc)"
  rm -rf "$SITE.new"
  mkdir -p "$SITE.new"
  cp -r "$GRIDLARK_ROOT/web/." "$SITE.new/"
  rm -f "$SITE.new/README.md"
  cp "$WEB_BUILD/module/gridlark."{js,wasm,data} "$SITE.new/"
  cp "$GRIDLARK_ROOT/data/icons/hicolor/32x32/apps/gridlark.png" "$SITE.new/gridlark.png"
  rm -rf "$SITE"
  mv "$SITE.new" "$SITE"
  echo "The page is in $SITE ($(du -sb "$SITE" | cut -f1) bytes)."
}

case "${1:-build}" in
  build) build_site ;;
  serve)
    build_site
    port=${2:-8213}
    echo "Gridlark in a browser: http://127.0.0.1:$port/"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$SITE"
    ;;
  test)
    build_site
    # The puzzles are compared with gridlark-gen's: the one named by GRIDLARK_GEN, else one
    # built here without Qt.
    if [ -z "${GRIDLARK_GEN:-}" ]; then
      cmake -S "$GRIDLARK_ROOT" -B "$WEB_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DGRIDLARK_BUILD_GUI=OFF -DGRIDLARK_BUILD_BENCH=OFF >/dev/null
      cmake --build "$WEB_BUILD/native" --parallel "$(nproc)" --target gridlark-gen
      export GRIDLARK_GEN="$WEB_BUILD/native/bin/gridlark-gen"
    fi
    "$GRIDLARK_ROOT/tests/web/run.sh" "$SITE"
    ;;
  *)
    echo "usage: scripts/web.sh [build | serve [PORT] | test]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Measures the browser version beside the native build (see bench/web_compare.mjs): builds
# the site, a native gridlark-gen unless GRIDLARK_GEN names one, and the test packages, then
# reports generation in the module against gridlark-gen, the site's size as served and the
# time to the first playable puzzle. Extra arguments go to web_compare.mjs (--count=K,
# --runs=R, --openings=O).
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

"$GRIDLARK_ROOT/scripts/web.sh" build
if [ -z "${GRIDLARK_GEN:-}" ]; then
  cmake -S "$GRIDLARK_ROOT" -B "$GRIDLARK_ROOT/build/web/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DGRIDLARK_BUILD_GUI=OFF -DGRIDLARK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$GRIDLARK_ROOT/build/web/native" --parallel "$(nproc)" --target gridlark-gen
  GRIDLARK_GEN="$GRIDLARK_ROOT/build/web/native/bin/gridlark-gen"
fi
if ! cmp -s "$GRIDLARK_ROOT/tests/web/package-lock.json" "$GRIDLARK_ROOT/tests/web/node_modules/.gridlark-installed-lock" 2>/dev/null; then
  (cd "$GRIDLARK_ROOT/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp "$GRIDLARK_ROOT/tests/web/package-lock.json" "$GRIDLARK_ROOT/tests/web/node_modules/.gridlark-installed-lock"
fi
cd "$GRIDLARK_ROOT"
node bench/web_compare.mjs "$GRIDLARK_ROOT/build/web/site" "$GRIDLARK_GEN" "$GRIDLARK_ROOT/data" "$@"

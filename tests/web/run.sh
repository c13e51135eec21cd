#!/usr/bin/env bash
# Runs the browser version's tests against a built site (scripts/web.sh test builds it):
#   tests/web/run.sh SITE_FOLDER
# GRIDLARK_GEN names the gridlark-gen to compare the puzzles with (scripts/web.sh builds one
# when it is not given). The test packages come from tests/web/package-lock.json (npm ci);
# puppeteer-core drives the system's Chromium and downloads no browser.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
SITE=$(cd "${1:?usage: tests/web/run.sh SITE_FOLDER}" && pwd)
: "${GRIDLARK_GEN:?GRIDLARK_GEN must name a gridlark-gen}"

export PUPPETEER_SKIP_DOWNLOAD=1
# npm ci again only when the lock file changed since the last install.
if ! cmp -s "$HERE/package-lock.json" "$HERE/node_modules/.gridlark-installed-lock" 2>/dev/null; then
  (cd "$HERE" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$HERE/package-lock.json" "$HERE/node_modules/.gridlark-installed-lock"
fi

export GRIDLARK_SITE="$SITE" GRIDLARK_DATA="$ROOT/data"
export GRIDLARK_SCREENSHOTS="${GRIDLARK_SCREENSHOTS:-$ROOT/build/web/screenshots}"
export GRIDLARK_CHROMIUM="${GRIDLARK_CHROMIUM:-/usr/bin/chromium}"
cd "$HERE"
node --test --test-concurrency=1 same_puzzles.test.mjs page.test.mjs
echo "Screenshots of the page: $GRIDLARK_SCREENSHOTS"

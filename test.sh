#!/usr/bin/env bash
# Installs what is missing, builds Gridlark with its tests and runs every test. Fails when
# anything registered did not run: a test (ctest --no-tests=error, and no skip that no other
# run of this script covers), a benchmark's smoke run (registered as tests), a fuzz target.
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

install_missing_packages "${GRIDLARK_PACKAGES[@]}" "${GRIDLARK_TEST_PACKAGES[@]}"
configure_and_build "$GRIDLARK_ROOT/build/test" RelWithDebInfo -DGRIDLARK_WERROR=ON

export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$GRIDLARK_ROOT/build/test" --output-on-failure --no-tests=error --parallel "$(nproc)" |
  tee "$log"

# The tests that skip as root run again as a user without root's rights; any other skip
# would leave its test unrun, and fails the run.
"$GRIDLARK_ROOT/scripts/unprivileged_tests.sh" "$GRIDLARK_ROOT/build/test"
covered=$("$GRIDLARK_ROOT/scripts/unprivileged_tests.sh" --names)
skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
for test in $skipped; do
  grep -qxF "$test" <<<"$covered" || {
    echo "test.sh: $test was skipped and no other run covers it" >&2
    exit 1
  }
done

# The word-list tool's own tests, with node's test runner (they read only committed files).
command -v node >/dev/null 2>&1 || install_missing_packages nodejs
node --test "$GRIDLARK_ROOT/tools/wordlists/test/"

# The browser version: the core built to WebAssembly, its puzzles compared with this build's
# gridlark-gen, and its page played in headless Chromium.
GRIDLARK_GEN="$GRIDLARK_ROOT/build/test/bin/gridlark-gen" "$GRIDLARK_ROOT/scripts/web.sh" test

# The Debian package of that build, unpacked and checked as an installed copy.
"$GRIDLARK_ROOT/scripts/check_package.sh" "$GRIDLARK_ROOT/build/test"

# Every reader of outside input under libFuzzer, a short bounded run each (clang build).
"$GRIDLARK_ROOT/scripts/fuzz.sh" 20

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: no
# benchmarks, and a shorter soak. Peak memory means nothing there: those checks skip, said.
configure_and_build "$GRIDLARK_ROOT/build/asan" Debug -DGRIDLARK_WERROR=ON -DGRIDLARK_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  GRIDLARK_SOAK_COUNT=200 \
  ctest --test-dir "$GRIDLARK_ROOT/build/asan" --output-on-failure --no-tests=error --parallel "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds Gridlark with its tests and runs every test.
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

install_missing_packages "${GRIDLARK_PACKAGES[@]}" "${GRIDLARK_TEST_PACKAGES[@]}"
configure_and_build "$GRIDLARK_ROOT/build/test" RelWithDebInfo -DGRIDLARK_WERROR=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$GRIDLARK_ROOT/build/test" --output-on-failure --parallel "$(nproc)"

# The word-list tool's own tests, with node's test runner (they read only committed files).
command -v node >/dev/null 2>&1 || install_missing_packages nodejs
node --test "$GRIDLARK_ROOT/tools/wordlists/test/"

# The Debian package of that build, unpacked and checked as an installed copy.
"$GRIDLARK_ROOT/scripts/check_package.sh" "$GRIDLARK_ROOT/build/test"

# Every reader of outside input under libFuzzer, a short bounded run each (clang build).
"$GRIDLARK_ROOT/scripts/fuzz.sh" 20

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: no
# benchmarks, and a shorter soak.
configure_and_build "$GRIDLARK_ROOT/build/asan" Debug -DGRIDLARK_WERROR=ON -DGRIDLARK_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  GRIDLARK_SOAK_COUNT=200 \
  ctest --test-dir "$GRIDLARK_ROOT/build/asan" --output-on-failure --parallel "$(nproc)"

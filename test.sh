#!/usr/bin/env bash
# Installs what is missing, builds Gridlark with its tests and runs every test.
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

install_missing_packages "${GRIDLARK_PACKAGES[@]}"
configure_and_build "$GRIDLARK_ROOT/build/test" RelWithDebInfo -DGRIDLARK_WERROR=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$GRIDLARK_ROOT/build/test" --output-on-failure --parallel "$(nproc)"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for a bounded
# time, one after the other, from its seed corpus in fuzz/corpus/<target>/ (new inputs go
# to a scratch folder, the committed corpus is only read). Stops at the first fault found;
# the input that shows it is kept in build/fuzz/findings/.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 20 s, every target)
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(field_reader word_list puzzle_file progress_file ini_file webid)

build="$GRIDLARK_ROOT/build/fuzz"
CC=clang CXX=clang++ configure_and_build "$build" RelWithDebInfo -DGRIDLARK_BUILD_FUZZ=ON \
  -DBUILD_TESTING=OFF -DGRIDLARK_BUILD_GUI=OFF -DGRIDLARK_BUILD_BENCH=OFF -DGRIDLARK_WERROR=ON

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$work/$target" \
      "$GRIDLARK_ROOT/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    echo "fuzz_$target found a fault; the input is in $build/findings/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  echo "fuzz_$target: ${runs:-?} runs in $seconds s, no fault"
done

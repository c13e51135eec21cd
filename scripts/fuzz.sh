#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for a bounded
# time, one after the other, from its seed corpus in fuzz/corpus/<target>/ (new inputs go
# to a scratch folder, the committed corpus is only read). Every fuzz/fuzz_<target>.cpp is
# a target: one that was not built, has no seed corpus or reports no executed input fails
# the run, as does the first fault found, whose input is kept in build/fuzz/findings/.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 20 s, every target)
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$GRIDLARK_ROOT/scripts/common.sh"

seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$GRIDLARK_ROOT"/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz.sh: no fuzz target in fuzz/" >&2; exit 1; }

build="$GRIDLARK_ROOT/build/fuzz"
CC=clang CXX=clang++ configure_and_build "$build" RelWithDebInfo -DGRIDLARK_BUILD_FUZZ=ON \
  -DBUILD_TESTING=OFF -DGRIDLARK_BUILD_GUI=OFF -DGRIDLARK_BUILD_BENCH=OFF -DGRIDLARK_WERROR=ON

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  [ -x "$build/bin/fuzz_$target" ] || { echo "fuzz.sh: fuzz_$target was not built" >&2; exit 1; }
  [ -d "$GRIDLARK_ROOT/fuzz/corpus/$target" ] ||
    { echo "fuzz.sh: fuzz_$target has no seed corpus in fuzz/corpus/$target" >&2; exit 1; }
  mkdir -p "$work/$target"
  if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$work/$target" \
      "$GRIDLARK_ROOT/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    echo "fuzz_$target found a fault; the input is in $build/findings/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  if [ -z "$runs" ] || [ "$runs" -eq 0 ]; then
    tail -n 40 "$work/$target.log"
    echo "fuzz.sh: fuzz_$target ran no input" >&2
    exit 1
  fi
  echo "fuzz_$target: $runs runs in $seconds s, no fault"
done
echo "fuzz.sh: ${#targets[@]} targets run: ${targets[*]}"

#!/usr/bin/env bash
# Soak run beyond CI: builds gridlark-gen and gridlark-soak-check, then generates COUNT
# puzzles per language (split over a few seeds) and checks every printed puzzle: no empty
# cell, every word whole in the grid and framed, no word twice, sorted list, the file loads
# back to the same grid and words, one longest word of a seed length.
#
# Usage: tools/soak.sh [COUNT] [BUILD_DIR]   (defaults: 100000 and build-rel)
set -euo pipefail
GRIDLARK_ROOT=$(cd "$(dirname "$0")/.." && pwd)

count=${1:-100000}
build=${2:-$GRIDLARK_ROOT/build-rel}
seeds=(1 2 3 4)
per_seed=$(( (count + ${#seeds[@]} - 1) / ${#seeds[@]} ))

cmake -S "$GRIDLARK_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDLARK_BUILD_GUI=OFF -DGRIDLARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel 2 --target gridlark-gen gridlark-soak-check gridlark_data

# Every puzzle is saved with a durable write: keep the generator's scratch files in memory.
[ -d /dev/shm ] && export TMPDIR=/dev/shm

status=0
for lang in en fr; do
  total=0
  failures=0
  start=$(date +%s)
  for seed in "${seeds[@]}"; do
    result=$("$build/bin/gridlark-gen" --lang "$lang" --seed "$seed" --count "$per_seed" \
      --data "$GRIDLARK_ROOT/data" | "$build/bin/gridlark-soak-check") || status=1
    read -r _ puzzles _ failed <<<"$result"
    total=$((total + puzzles))
    failures=$((failures + failed))
    echo "  $lang seed $seed: $result"
  done
  echo "$lang: $total puzzles, $failures failures, $(( $(date +%s) - start )) s"
done
exit $status

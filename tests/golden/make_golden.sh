#!/usr/bin/env bash
# Writes tests/fixtures/golden from a built gridlark-gen: the puzzles of fixed seeds and
# numbers, with each word choice, on the frozen word lists.
# Usage: tests/golden/make_golden.sh path/to/gridlark-gen
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
gen=$1
out="$root/tests/fixtures/golden"
mkdir -p "$out"
for lang in en fr; do
  for seed in 7 42 2026; do
    "$gen" --data "$root/tests/fixtures/wordlists" --lang $lang --seed $seed --count 25 \
      >"$out/$lang-seed$seed-filter.txt"
    "$gen" --data "$root/tests/fixtures/wordlists" --lang $lang --seed $seed --count 25 --any-draw \
      >"$out/$lang-seed$seed-any-draw.txt"
  done
  "$gen" --data "$root/tests/fixtures/wordlists" --lang $lang --seed 42 --count 25 --fitting varied \
    >"$out/$lang-seed42-varied.txt"
  for range in "1 25" "48213 10"; do
    set -- $range
    for fitting in varied classic; do
      "$gen" --data "$root/tests/fixtures/wordlists" --lang $lang --number $1 --count $2 --fitting $fitting \
        >"$out/$lang-number$1-$fitting.txt"
    done
  done
done

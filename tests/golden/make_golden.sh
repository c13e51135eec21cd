#!/usr/bin/env bash
# Writes tests/fixtures/golden from a built gridlark-gen: the puzzles of fixed seeds on the
# frozen word lists. Usage: tests/golden/make_golden.sh path/to/gridlark-gen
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
done

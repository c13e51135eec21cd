#!/usr/bin/env bash
# Times the npm package crossword-layout-generator against gridlark-gen on this machine, in
# one run, and prints for each the time per finished layout (elapsed and processor time), the
# words it places and the disconnected islands of its grid, then the ratios of the times.
#   bench/peer_compare.sh [GRIDLARK_GEN] [LAYOUTS]
# GRIDLARK_GEN defaults to build/rel/bin/gridlark-gen (build it first: cmake --build
# build/rel --target gridlark-gen); LAYOUTS (default 20) is the number of layouts of each.
#
# The peer gets 60 words drawn at random (seeded, so a rerun draws the same) from the English
# lists in data/, and lays them out on a 20 x 20 board like ours: its own dimension rule
# (three times the longest word) is replaced by 20 through its unexported functions. The
# package is installed with npm into a temporary folder that is removed at the end; nothing
# is written into the repository.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
gen="${1:-$root/build/rel/bin/gridlark-gen}"
layouts="${2:-20}"
if [ ! -x "$gen" ]; then
  echo "peer_compare: no gridlark-gen at $gen (build it, or give its path)" >&2
  exit 2
fi
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  # shellcheck source=../scripts/common.sh
  source "$root/scripts/common.sh"
  install_missing_packages "${GRIDLARK_BENCH_PACKAGES[@]}"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/gridlark-peer-XXXXXX")"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null &&
  npm install --no-audit --no-fund --no-save --loglevel=error crossword-layout-generator >/dev/null)
version="$(node -p "require('$work/node_modules/crossword-layout-generator/package.json').version")"

cat > "$work/peer.js" <<'JS'
// Lays out `layouts` sets of 60 words with the peer on a 20 x 20 board and prints
// "ms_per_layout cpu_ms_per_layout words_placed_mean islands_mean".
const fs = require('fs');
const path = require('path');
const [dataDir, moduleDir, layouts] = process.argv.slice(2);
const source = fs.readFileSync(path.join(moduleDir, 'src', 'layout_generator.js'), 'utf8');
const peer = {exports: {}};
new Function('module', 'exports', source +
  '\nmodule.exports.inner = {initTable, generateTable, removeIsolatedWords, trimTable, assignPositions};')(
  peer, peer.exports);
const {initTable, generateTable, removeIsolatedWords, trimTable, assignPositions} = peer.exports.inner;

let words = [];
for (let length = 2; length <= 14; ++length) {
  const text = fs.readFileSync(path.join(dataDir, `words${length}.txt`), 'latin1');
  words = words.concat(text.split(/\r?\n/).map((w) => w.trim()).filter((w) => /^[A-Z]+$/.test(w)));
}
let state = 20260611;  // a fixed seed: the same words on every run
const next = () => (state = (Math.imul(state, 1103515245) + 12345) >>> 0) / 4294967296;
const sets = [];
for (let n = 0; n < Number(layouts); ++n) {
  const set = [];
  while (set.length < 60) set.push(words[Math.floor(next() * words.length)]);
  sets.push(set);
}

function islands(table) {
  const rows = table.length, cols = rows ? table[0].length : 0;
  const seen = table.map((row) => row.map(() => false));
  let count = 0;
  for (let i = 0; i < rows; ++i) for (let j = 0; j < cols; ++j) {
    if (seen[i][j] || table[i][j] === '-') continue;
    ++count;
    const stack = [[i, j]];
    seen[i][j] = true;
    while (stack.length) {
      const [a, b] = stack.pop();
      for (const [c, d] of [[a + 1, b], [a - 1, b], [a, b + 1], [a, b - 1]]) {
        if (c < 0 || d < 0 || c >= rows || d >= cols || seen[c][d] || table[c][d] === '-') continue;
        seen[c][d] = true;
        stack.push([c, d]);
      }
    }
  }
  return count;
}

let placed = 0, parts = 0;
const cpuStart = process.cpuUsage();
const start = process.hrtime.bigint();
for (const set of sets) {
  const input = set.map((answer) => ({clue: '', answer: answer.toLowerCase()}));
  const layout = trimTable(removeIsolatedWords(generateTable(initTable(20, 20), 20, 20, input, [0.7, 0.15, 0.1, 0.05])));
  assignPositions(layout.result);
  placed += layout.result.filter((w) => w.orientation !== 'none').length;
  parts += islands(layout.table);
}
const ms = Number(process.hrtime.bigint() - start) / 1e6 / sets.length;
const cpu = process.cpuUsage(cpuStart);
const cpuMs = (cpu.user + cpu.system) / 1e3 / sets.length;
console.log(`${ms.toFixed(3)} ${cpuMs.toFixed(3)} ${(placed / sets.length).toFixed(1)} ${(parts / sets.length).toFixed(1)}`);
JS

# The peer logs every word it places; only the last line is the result. It runs to its end
# here, before gridlark-gen is timed, so that no processor time of it is counted there.
node "$work/peer.js" "$root/data" "$work/node_modules/crossword-layout-generator" "$layouts" |
  tail -n 1 >"$work/peer.txt"
read -r peer_ms peer_cpu_ms peer_words peer_islands <"$work/peer.txt"

cat > "$work/ours.js" <<'JS'
// Reads gridlark-gen's puzzles (20 rows, '0' a block, the word count, the words) and prints
// "puzzles words_mean islands_mean".
const fs = require('fs');
const lines = fs.readFileSync(process.argv[2], 'latin1').split('\r\n');
let at = 0, puzzles = 0, words = 0, parts = 0;
while (at + 21 <= lines.length && lines[at].length === 20) {
  const table = lines.slice(at, at + 20).map((row) => [...row].map((c) => (c === '0' ? '-' : c)));
  const count = Number(lines[at + 20].trim());
  ++puzzles;
  words += count;
  const seen = table.map((row) => row.map(() => false));
  for (let i = 0; i < 20; ++i) for (let j = 0; j < 20; ++j) {
    if (seen[i][j] || table[i][j] === '-') continue;
    ++parts;
    const stack = [[i, j]];
    seen[i][j] = true;
    while (stack.length) {
      const [a, b] = stack.pop();
      for (const [c, d] of [[a + 1, b], [a - 1, b], [a, b + 1], [a, b - 1]]) {
        if (c < 0 || d < 0 || c >= 20 || d >= 20 || seen[c][d] || table[c][d] === '-') continue;
        seen[c][d] = true;
        stack.push([c, d]);
      }
    }
  }
  at += 21 + count + 1;  // the rows, the count, the words and the empty line between puzzles
}
console.log(`${puzzles} ${(words / puzzles).toFixed(1)} ${(parts / puzzles).toFixed(1)}`);
JS

# gridlark-gen: fifty times as many puzzles (default filter, text output, one process).
count=$((layouts * 50))
start=$(date +%s%N)
TIMEFORMAT='%3U %3S'
{ time "$gen" --data "$root/data" --lang en --seed 1 --count "$count" >"$work/puzzles.txt"; } 2>"$work/cpu.txt"
end=$(date +%s%N)
ours_ms=$(awk -v n="$count" -v t=$((end - start)) 'BEGIN { printf "%.3f", t / 1e6 / n }')
ours_cpu_ms=$(awk -v n="$count" '{ printf "%.3f", ($1 + $2) * 1e3 / n }' "$work/cpu.txt")
node "$work/ours.js" "$work/puzzles.txt" >"$work/ours.txt"
read -r ours_puzzles ours_words ours_islands <"$work/ours.txt"

printf 'crossword-layout-generator %s: %s ms per layout (%s ms processor time), %s words placed of 60, %s islands (%s layouts on 20 x 20)\n' \
  "$version" "$peer_ms" "$peer_cpu_ms" "$peer_words" "$peer_islands" "$layouts"
printf 'gridlark-gen: %s ms per puzzle (%s ms processor time), %s words placed, %s islands (%s puzzles)\n' \
  "$ours_ms" "$ours_cpu_ms" "$ours_words" "$ours_islands" "$ours_puzzles"
awk -v a="$peer_ms" -v b="$ours_ms" -v c="$peer_cpu_ms" -v d="$ours_cpu_ms" 'BEGIN {
  printf "ratio: gridlark-gen is %.0f times faster per layout (%.0f times in processor time)\n", a / b, c / d }'

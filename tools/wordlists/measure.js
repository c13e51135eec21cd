#!/usr/bin/env node
'use strict';
// Measures what a player meets: builds puzzles with the game's own headless
// generator and reports, per language, how often each word is placed, the
// share of obscure words among placed words, whether every puzzle has exactly
// one solution, the median words and filled cells per puzzle, and how many
// (letter, place) pairs the 2-letter list covers. Usage:
//   node measure.js --gen PATH/TO/gridlark-gen [--data DIR] [--count N]
//                   [--seed S] [--lang en,fr] [--top K] [--json]
//                   [--figures FILE]
// The data folder defaults to the repository's data/. --figures also writes
// the report to FILE as a Markdown block; build.js puts
// notices/measured.md into data/README.md. Exits 1 when a
// language misses a target (see TARGETS), 2 on bad arguments.

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { isObscure, frequencyTables } = require('./frequency');

const TARGETS = {
  maxObscureShare: 0.02,
  maxPuzzleShare: 0.3,
  minTwoLetterCoverage: { fr: 0.88 },
  // Medians of the lists before this rule set, which must not go down.
  minMedianWords: { en: 60, fr: 57 },
  minMedianFilled: { en: 247, fr: 244 },
};

function parseArgs(argv) {
  const opts = {
    gen: null,
    data: path.join(__dirname, '..', '..', 'data'),
    count: 300,
    seed: 1,
    langs: ['en', 'fr'],
    top: 10,
    json: false,
    figures: null,
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`missing value after ${a}`);
      return argv[++i];
    };
    if (a === '--gen') opts.gen = value();
    else if (a === '--data') opts.data = value();
    else if (a === '--count') opts.count = Number(value());
    else if (a === '--seed') opts.seed = Number(value());
    else if (a === '--lang') opts.langs = value().split(',');
    else if (a === '--top') opts.top = Number(value());
    else if (a === '--json') opts.json = true;
    else if (a === '--figures') opts.figures = value();
    else usage(`unknown argument: ${a}`);
  }
  if (!opts.gen) usage('--gen is required');
  if (!Number.isInteger(opts.count) || opts.count < 1) usage('--count takes a whole number of 1 or more');
  if (opts.langs.some((l) => l !== 'en' && l !== 'fr')) usage('--lang takes en, fr or en,fr');
  return opts;
}

function usage(problem) {
  console.error(`measure: ${problem}\nUsage: node measure.js --gen PATH [--data DIR] [--count N] [--seed S] [--lang en,fr] [--top K] [--json]`);
  process.exit(2);
}

// Puzzles of gridlark-gen's standard output: 20 grid rows, the word count,
// then the words; puzzles separated by one empty line.
function parsePuzzles(text) {
  const lines = text.split('\r\n');
  const puzzles = [];
  let i = 0;
  while (i < lines.length) {
    if (lines[i] === '') {
      i++;
      continue;
    }
    const grid = lines.slice(i, i + 20);
    const n = Number(lines[i + 20]);
    const words = lines.slice(i + 21, i + 21 + n);
    puzzles.push({ grid, words });
    i += 21 + n;
  }
  return puzzles;
}

// The --stats lines of standard error, one object per puzzle.
function parseStats(text) {
  return text
    .split('\n')
    .filter((l) => l.startsWith('puzzle='))
    .map((l) => Object.fromEntries(l.trim().split(' ').map((kv) => kv.split('='))));
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

function readList(dir, name) {
  const file = path.join(dir, name);
  return fs.readFileSync(file, 'latin1').split('\r\n').filter(Boolean);
}

// How often a 2-letter word exists for a given letter in a given place:
// the share of (letter, place) pairs that the list covers, each pair
// weighted by how often its letter fills a cell of the measured puzzles, both
// places weighing the same. `letters` maps a letter to its cell count.
function twoLetterCoverage(words, letters) {
  const total = [...letters.values()].reduce((a, b) => a + b, 0);
  let share = 0;
  const missing = [];
  for (const place of [0, 1]) {
    for (let c = 65; c <= 90; c++) {
      const letter = String.fromCharCode(c);
      if (words.some((w) => w[place] === letter)) share += (letters.get(letter) || 0) / total / 2;
      else missing.push(place === 0 ? `${letter}_` : `_${letter}`);
    }
  }
  return { share, missing };
}

function run(opts, lang, tables) {
  const args = ['--lang', lang, '--seed', String(opts.seed), '--count', String(opts.count), '--stats', '--data', opts.data];
  const r = spawnSync(opts.gen, args, { maxBuffer: 1024 * 1024 * 1024, encoding: 'latin1' });
  if (r.status !== 0) {
    console.error(r.stderr);
    throw new Error(`${opts.gen} exited with ${r.status}`);
  }
  const puzzles = parsePuzzles(r.stdout);
  const stats = parseStats(r.stderr);
  const inPuzzles = new Map();
  let placed = 0;
  const obscure = new Map();
  const byLength = new Map();
  const letters = new Map();
  for (const p of puzzles) {
    for (const row of p.grid) {
      for (const c of row) if (c >= 'A' && c <= 'Z') letters.set(c, (letters.get(c) || 0) + 1);
    }
    for (const w of new Set(p.words)) inPuzzles.set(w, (inPuzzles.get(w) || 0) + 1);
    for (const w of p.words) {
      placed++;
      byLength.set(w.length, (byLength.get(w.length) || 0) + 1);
      if (isObscure(tables, lang, w)) obscure.set(w, (obscure.get(w) || 0) + 1);
    }
  }
  const obscurePlaced = [...obscure.values()].reduce((a, b) => a + b, 0);
  const top = [...inPuzzles].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1)).slice(0, opts.top);
  const prefix = lang === 'fr' ? 'mots' : 'words';
  const coverage = twoLetterCoverage(readList(opts.data, `${prefix}2.txt`), letters);
  return {
    lang,
    puzzles: puzzles.length,
    consistent: stats.filter((s) => s.consistent === 'yes').length,
    oneSolution: stats.filter((s) => s.solutions === '1').length,
    medianWords: median(stats.map((s) => Number(s.words))),
    medianFilled: median(stats.map((s) => Number(s.filled))),
    placed,
    shortShare: ((byLength.get(2) || 0) + (byLength.get(3) || 0)) / placed,
    obscurePlaced,
    obscureShare: obscurePlaced / placed,
    obscureWords: [...obscure].sort((a, b) => b[1] - a[1]).slice(0, 30),
    top: top.map(([w, n]) => [w, n / puzzles.length]),
    maxPuzzleShare: top.length ? top[0][1] / puzzles.length : 0,
    twoLetterCoverage: coverage.share,
    twoLetterMissing: coverage.missing,
  };
}

// Targets a language's figures miss, as strings.
function misses(r) {
  const out = [];
  const pct = (x) => `${(100 * x).toFixed(1)} %`;
  if (r.obscureShare > TARGETS.maxObscureShare) out.push(`obscure words ${pct(r.obscureShare)} of placed words`);
  if (r.maxPuzzleShare > TARGETS.maxPuzzleShare) out.push(`${r.top[0][0]} in ${pct(r.maxPuzzleShare)} of puzzles`);
  if (r.consistent !== r.puzzles || r.oneSolution !== r.puzzles) out.push('a puzzle is not consistent with exactly one solution');
  if (r.medianWords < TARGETS.minMedianWords[r.lang]) out.push(`median words ${r.medianWords}`);
  if (r.medianFilled < TARGETS.minMedianFilled[r.lang]) out.push(`median filled cells ${r.medianFilled}`);
  const cov = TARGETS.minTwoLetterCoverage[r.lang];
  if (cov && r.twoLetterCoverage < cov) out.push(`2-letter coverage ${pct(r.twoLetterCoverage)}`);
  return out;
}

function report(r) {
  const pct = (x) => `${(100 * x).toFixed(1)} %`;
  const lines = [
    `${r.lang}: ${r.puzzles} puzzles, ${r.placed} placed words (${pct(r.shortShare)} of 2 or 3 letters)`,
    `  consistent with exactly one solution: ${r.oneSolution === r.consistent ? r.oneSolution : `${r.consistent} consistent, ${r.oneSolution} with one solution`} of ${r.puzzles}`,
    `  median words per puzzle: ${r.medianWords}; median filled cells: ${r.medianFilled}`,
    `  obscure words: ${r.obscurePlaced} placed, ${pct(r.obscureShare)}` +
      (r.obscureWords.length ? ` (${r.obscureWords.map(([w, n]) => `${w} ${n}`).join(', ')})` : ''),
    `  most frequent: ${r.top.map(([w, s]) => `${w} ${pct(s)}`).join(', ')}`,
    `  a 2-letter word exists for a given letter in a given place ${pct(r.twoLetterCoverage)} of the time` +
      (r.twoLetterMissing.length ? ` (none for ${r.twoLetterMissing.join(' ')})` : ''),
  ];
  const miss = misses(r);
  lines.push(miss.length ? `  MISSED: ${miss.join('; ')}` : '  all targets met');
  return lines.join('\n');
}

if (require.main === module) {
  const opts = parseArgs(process.argv.slice(2));
  const tables = frequencyTables();
  const results = opts.langs.map((lang) => run(opts, lang, tables));
  if (opts.json) console.log(JSON.stringify(results, null, 2));
  else console.log(results.map(report).join('\n'));
  if (opts.figures) fs.writeFileSync(opts.figures, '```\n' + results.map(report).join('\n') + '\n```\n');
  process.exit(results.some((r) => misses(r).length) ? 1 : 0);
}

module.exports = { parsePuzzles, parseStats, twoLetterCoverage, misses };

#!/usr/bin/env node
'use strict';
// Compares the generator's two word choices on the same lists: builds the
// same numbered puzzles with gridlark-gen once with the classic choice (the
// first word that fits, in list order) and once with the varied one (one of
// the words that fit, at random), and reports, per language, how many
// distinct words the puzzles hold, how many words are in more than 10 % of
// them, the most repeated word of 5 letters or more, whether every puzzle is
// consistent with exactly one solution, the median words and filled cells,
// and the share of each level. Usage:
//   node fitting.js --gen PATH/TO/gridlark-gen [--data DIR] [--number N]
//                   [--count K] [--lang en,fr] [--json] [--figures FILE]
// Puzzles N to N+K-1 (default 1 to 300); the data folder defaults to the
// repository's data/. --figures also writes the report to FILE as Markdown;
// build.js puts notices/fitting.md into data/README.md. Exits 1 when the
// varied choice misses a target (see TARGETS), 2 on bad arguments.

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { parsePuzzles, parseStats } = require('./measure');

const TARGETS = {
  minDistinctRatio: 1.7, // distinct words, varied over classic
  maxFrequentRatio: 0.6, // words in more than 10 % of puzzles, varied over classic
  maxLongShare: 0.12, // share of puzzles holding the most repeated word of 5+ letters
  longLength: 5,
  frequentShare: 0.1,
};

function parseArgs(argv) {
  const opts = { gen: null, data: path.join(__dirname, '..', '..', 'data'), number: 1, count: 300, langs: ['en', 'fr'], json: false, figures: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`missing value after ${a}`);
      return argv[++i];
    };
    if (a === '--gen') opts.gen = value();
    else if (a === '--data') opts.data = value();
    else if (a === '--number') opts.number = Number(value());
    else if (a === '--count') opts.count = Number(value());
    else if (a === '--lang') opts.langs = value().split(',');
    else if (a === '--json') opts.json = true;
    else if (a === '--figures') opts.figures = value();
    else usage(`unknown argument: ${a}`);
  }
  if (!opts.gen) usage('--gen is required');
  for (const k of ['number', 'count']) if (!Number.isInteger(opts[k]) || opts[k] < 1) usage(`--${k} takes a whole number of 1 or more`);
  if (opts.langs.some((l) => l !== 'en' && l !== 'fr')) usage('--lang takes en, fr or en,fr');
  return opts;
}

function usage(problem) {
  console.error(`fitting: ${problem}\nUsage: node fitting.js --gen PATH [--data DIR] [--number N] [--count K] [--lang en,fr] [--json] [--figures FILE]`);
  process.exit(2);
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

// The figures of one set of puzzles and their --stats lines.
function figures(puzzles, stats) {
  const inPuzzles = new Map();
  for (const p of puzzles) for (const w of new Set(p.words)) inPuzzles.set(w, (inPuzzles.get(w) || 0) + 1);
  const n = puzzles.length;
  const byShare = [...inPuzzles].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1));
  const long = byShare.find(([w]) => w.length >= TARGETS.longLength) || ['', 0];
  const levels = { easy: 0, medium: 0, hard: 0, none: 0 };
  for (const s of stats) levels[s.level] = (levels[s.level] || 0) + 1;
  return {
    puzzles: n,
    distinct: inPuzzles.size,
    frequent: byShare.filter(([, c]) => c > TARGETS.frequentShare * n).length,
    top: byShare.slice(0, 5).map(([w, c]) => [w, c / n]),
    longest: [long[0], long[1] / n],
    unique: stats.filter((s) => s.consistent === 'yes' && s.solutions === '1').length,
    medianWords: median(stats.map((s) => Number(s.words))),
    medianFilled: median(stats.map((s) => Number(s.filled))),
    levels: Object.fromEntries(Object.entries(levels).map(([k, c]) => [k, c / n])),
  };
}

function run(opts, lang, choice) {
  const args = ['--lang', lang, '--number', String(opts.number), '--count', String(opts.count), '--fitting', choice, '--stats', '--data', opts.data];
  const r = spawnSync(opts.gen, args, { maxBuffer: 1024 * 1024 * 1024, encoding: 'latin1' });
  if (r.status !== 0) {
    console.error(r.stderr);
    throw new Error(`${opts.gen} exited with ${r.status}`);
  }
  return figures(parsePuzzles(r.stdout), parseStats(r.stderr));
}

// Targets the varied choice misses against the classic one, as strings.
function misses(classic, varied) {
  const out = [];
  const pct = (x) => `${(100 * x).toFixed(1)} %`;
  if (varied.distinct < TARGETS.minDistinctRatio * classic.distinct) out.push(`distinct words ${(varied.distinct / classic.distinct).toFixed(2)} x classic's`);
  if (varied.frequent > TARGETS.maxFrequentRatio * classic.frequent) out.push(`words in more than 10 % of puzzles ${pct(varied.frequent / classic.frequent)} of classic's`);
  if (varied.longest[1] > TARGETS.maxLongShare) out.push(`${varied.longest[0]} in ${pct(varied.longest[1])} of puzzles`);
  if (varied.unique !== varied.puzzles) out.push(`${varied.puzzles - varied.unique} puzzles not consistent with exactly one solution`);
  if (varied.medianWords < classic.medianWords - 1) out.push(`median words ${varied.medianWords}`);
  if (varied.medianFilled < classic.medianFilled - 1) out.push(`median filled cells ${varied.medianFilled}`);
  return out;
}

function report(opts, results) {
  const pct = (x) => `${(100 * x).toFixed(1)} %`;
  const num = (x) => x.toLocaleString('en-US');
  const names = { en: 'English', fr: 'French' };
  const head = ['|', ...results.flatMap(({ lang }) => [`${names[lang]} classic`, `${names[lang]} varied`])];
  const row = (label, cell) => `| ${label} | ${results.flatMap((r) => [cell(r.classic, r), cell(r.varied, r)]).join(' | ')} |`;
  const lines = [
    `Puzzles ${opts.number} to ${opts.number + opts.count - 1} of each language, built by \`gridlark-gen --number ${opts.number} --count ${opts.count} --fitting classic|varied --stats\`:`,
    '',
    `${head.join(' | ')} |`,
    `| --- |${' ---: |'.repeat(head.length - 1)}`,
    row('distinct words', (f, r) => (f === r.varied ? `${num(f.distinct)} (${(f.distinct / r.classic.distinct).toFixed(2)} ×)` : num(f.distinct))),
    row('words in more than 10 % of puzzles', (f, r) => (f === r.varied ? `${f.frequent} (${pct(f.frequent / r.classic.frequent)})` : String(f.frequent))),
    row('most repeated word of 5+ letters', (f) => `${f.longest[0]} ${pct(f.longest[1])}`),
    row('most repeated words', (f) => f.top.map(([w, s]) => `${w} ${Math.round(100 * s)} %`).join(', ')),
    row('consistent with exactly one solution', (f) => `${f.unique} of ${f.puzzles}`),
    row('median words / filled cells', (f) => `${f.medianWords} / ${f.medianFilled}`),
    row('Easy / Medium / Hard / not solved by the rules', (f) => ['easy', 'medium', 'hard', 'none'].map((k) => Math.round(100 * f.levels[k])).join(' / ') + ' %'),
    '',
  ];
  for (const r of results) {
    const miss = misses(r.classic, r.varied);
    lines.push(`${names[r.lang]}: ${miss.length ? `MISSED: ${miss.join('; ')}` : 'every target met'}.`);
  }
  return lines.join('\n');
}

if (require.main === module) {
  const opts = parseArgs(process.argv.slice(2));
  const results = opts.langs.map((lang) => ({ lang, classic: run(opts, lang, 'classic'), varied: run(opts, lang, 'varied') }));
  const text = report(opts, results);
  if (opts.json) console.log(JSON.stringify(results, null, 2));
  else console.log(text);
  if (opts.figures) fs.writeFileSync(opts.figures, text + '\n');
  process.exit(results.some((r) => misses(r.classic, r.varied).length) ? 1 : 0);
}

module.exports = { figures, misses };

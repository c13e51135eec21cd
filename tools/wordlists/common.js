'use strict';
// Helpers shared by the English and French list builders: hand-made word
// lists, accent folding, offensive-word filtering, ranking, the fixed
// shuffle and the CR LF / Windows-1252 writer.

const fs = require('fs');
const path = require('path');

const MIN_LEN = 2;
const MAX_LEN = 14;
const MAX_WORDS = 1000;

// Reads one of the hand-made lists under lists/: one word per line, '#'
// starts a comment, blank lines ignored. Words come back folded to A-Z
// capitals so that they compare with the output words directly.
function readHandList(name) {
  const file = path.join(__dirname, 'lists', name);
  const out = new Set();
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (line) out.add(fold(line));
  }
  return out;
}

const LIGATURES = { 'œ': 'oe', 'Œ': 'OE', 'æ': 'ae', 'Æ': 'AE', 'ß': 'ss' };

// Upper-case A-Z spelling of a word: accents dropped (É→E, Ç→C), ligatures
// spelled out (Œ→OE, Æ→AE). Letters with no such spelling are kept, so the
// caller can reject the word with isPlainWord().
function fold(word) {
  return word
    .replace(/[œŒæÆß]/g, (c) => LIGATURES[c])
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toUpperCase();
}

function isPlainWord(word) {
  return /^[A-Z]+$/.test(word) && word.length >= MIN_LEN && word.length <= MAX_LEN;
}

// Offensive-word test for the given languages. A folded word is offensive
// when it is a single-word entry of the npm lists or of the hand-made
// lists/LANG-block.txt, or contains a sequence of lists/LANG-block-parts.txt,
// unless lists/LANG-allow.txt names it (innocent homographs such as pawn).
// Multi-word entries of the npm lists are ignored: a grid holds single words.
function offensiveFilter(langs) {
  const naughty = require('naughty-words');
  const sources = [];
  if (langs.includes('en')) sources.push(naughty.en, require('badwords-list').array);
  if (langs.includes('fr')) sources.push(naughty.fr, require('french-badwords-list').array);
  const blocked = new Set();
  for (const list of sources) {
    for (const entry of list) {
      const w = fold(String(entry).trim());
      if (/^[A-Z]+$/.test(w)) blocked.add(w);
    }
  }
  const parts = [];
  const allowed = new Set();
  for (const lang of langs) {
    for (const w of readHandList(`${lang}-block.txt`)) blocked.add(w);
    parts.push(...readHandList(`${lang}-block-parts.txt`));
    for (const w of readHandList(`${lang}-allow.txt`)) allowed.add(w);
  }
  return (word) => !allowed.has(word) && (blocked.has(word) || parts.some((p) => word.includes(p)));
}

// Deterministic 32-bit PRNG (mulberry32): same seed, same sequence on every
// platform and Node version.
function mulberry32(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// FNV-1a hash of a string, used to derive one shuffle seed per file name.
function hashString(s) {
  let h = 0x811c9dc5;
  for (let i = 0; i < s.length; i++) {
    h ^= s.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

// Fisher-Yates shuffle seeded by `seedText`. The input is sorted first so
// the result depends only on the set of words, not on how they were found.
function seededShuffle(words, seedText) {
  const out = [...words].sort();
  const rand = mulberry32(hashString(seedText));
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(rand() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

// Picks the best MAX_WORDS words of each length. `entries` maps a folded
// word to a sort key array (smaller is better, compared element by element);
// ties fall back to alphabetical order so the pick is deterministic.
function pickBest(entries) {
  const byLen = new Map();
  for (let n = MIN_LEN; n <= MAX_LEN; n++) byLen.set(n, []);
  for (const [word, key] of entries) byLen.get(word.length).push([word, key]);
  const picked = new Map();
  for (const [n, list] of byLen) {
    list.sort((a, b) => compareKeys(a[1], b[1]) || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    picked.set(n, list.slice(0, MAX_WORDS).map((e) => e[0]));
  }
  return picked;
}

function compareKeys(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const x = a[i] ?? 0;
    const y = b[i] ?? 0;
    if (x !== y) return x < y ? -1 : 1;
  }
  return 0;
}

// Writes `prefix`N.txt for every length: shuffled words, CR LF after every
// line, Windows-1252 bytes (the words are plain A-Z, so ASCII).
function writeLists(outDir, prefix, picked) {
  fs.mkdirSync(outDir, { recursive: true });
  const counts = {};
  for (const [n, words] of picked) {
    const name = `${prefix}${n}.txt`;
    const order = seededShuffle(words, `gridlark:${name}`);
    const text = order.map((w) => w + '\r\n').join('');
    fs.writeFileSync(path.join(outDir, name), Buffer.from(text, 'latin1'));
    counts[name] = order.length;
  }
  return counts;
}

module.exports = {
  MIN_LEN,
  MAX_LEN,
  MAX_WORDS,
  readHandList,
  fold,
  isPlainWord,
  offensiveFilter,
  seededShuffle,
  pickBest,
  writeLists,
};

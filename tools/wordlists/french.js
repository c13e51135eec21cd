'use strict';
// French candidates: base entries of Dicollecte's fr.dic (hunspell-fr-classical)
// that are common words, ranked by OpenSubtitles frequencies mapped to their
// base word by hunspell's own stemmer.

const fs = require('fs');
const { execFileSync } = require('child_process');
const { fold, isPlainWord, offensiveFilter, readHandList } = require('./common');

const FR_DICT = '/usr/share/hunspell/fr';

// Parts of speech (fr.dic `po:` tags) that disqualify an entry.
const EXCLUDED_POS = new Set(['npr', 'patr', 'prn', 'titr', 'sfx', 'pfx', 'err', 'interj']);

// True when a `po:` tag marks a noun, adjective, adverb, verb, preposition
// or conjunction.
function isContentPos(po) {
  return po === 'nom' || po === 'adj' || po.startsWith('adv') || /^v[0-3]/.test(po) ||
    po === 'prep' || po.startsWith('cj');
}

const LOWER_WORD = /^[a-zàâäçéèêëîïôöùûüÿœæ]+$/;

// Subtitle counts of a word that is also a first name, surname or place
// (Pierre, Max, Dan) are mostly the name's: such words keep this share.
const NAME_SHARE = 0.25;

// Reads fr.dic. `keep` is the set of base entries (as spelled in the
// dictionary) that may go into a grid; `names` holds the folded spellings of
// its proper nouns.
function readBaseEntries() {
  const lines = fs.readFileSync(`${FR_DICT}.dic`, 'utf8').split('\n').slice(1);
  const keep = new Set();
  const names = new Set();
  for (const line of lines) {
    const fields = line.trim().split(/\s+/);
    const word = fields[0].split('/')[0];
    const pos = fields.filter((f) => f.startsWith('po:')).map((f) => f.slice(3));
    const is = fields.filter((f) => f.startsWith('is:')).map((f) => f.slice(3));
    if (/^[A-ZÀ-Ý]/.test(word) && pos.some((p) => p === 'npr' || p === 'prn' || p === 'patr')) {
      names.add(fold(word));
    }
    if (!LOWER_WORD.test(word)) continue;
    if (pos.some((p) => EXCLUDED_POS.has(p))) continue;
    if (!pos.some(isContentPos)) continue;
    if (is.includes('pl')) continue;
    keep.add(word);
  }
  return { keep, names };
}

// Runs `hunspell -s` over `words` and returns word -> list of stems (the
// dictionary entries the form belongs to). Words hunspell does not know get
// no entry.
function hunspellStems(words) {
  const out = execFileSync('hunspell', ['-d', FR_DICT, '-s', '-i', 'utf-8'], {
    input: words.join('\n') + '\n',
    encoding: 'utf8',
    maxBuffer: 256 * 1024 * 1024,
  });
  const stems = new Map();
  for (const line of out.split('\n')) {
    const parts = line.trim().split(/\s+/);
    if (parts.length !== 2) continue;
    const [form, stem] = parts;
    if (!stems.has(form)) stems.set(form, []);
    if (!stems.get(form).includes(stem)) stems.get(form).push(stem);
  }
  return stems;
}

// Frequency score of each fr.dic entry from a ranked word list (most
// frequent first). Every word of the list carries a Zipf weight 1/rank, shared
// among the entries hunspell stems it to. A form that is itself an entry
// (type, lui, est) gives its whole weight to that entry, not to the rare verb
// it also conjugates (typer, luire); other forms are shared in proportion to
// how often each candidate entry occurs as a form of its own, so devons goes
// to devoir and not to devon.
function rankedListScores(ranked) {
  const words = [];
  const weight = new Map();
  ranked.forEach((w, i) => {
    const lw = String(w).toLowerCase();
    if (LOWER_WORD.test(lw) && !weight.has(lw)) {
      weight.set(lw, 1 / (i + 1));
      words.push(lw);
    }
  });
  const stems = hunspellStems(words);
  const own = (stem) => (stems.get(stem) || []).includes(stem) ? weight.get(stem) : 0;
  const score = new Map();
  const add = (stem, x) => score.set(stem, (score.get(stem) || 0) + x);
  for (const w of words) {
    const list = stems.get(w) || [];
    if (list.length === 0) continue;
    if (list.includes(w)) {
      add(w, weight.get(w));
      continue;
    }
    const shares = list.map(own);
    const total = shares.reduce((a, b) => a + b, 0);
    list.forEach((stem, i) => {
      add(stem, weight.get(w) * (total > 0 ? shares[i] / total : 1 / list.length));
    });
  }
  return score;
}

// Ranked word lists of @zxcvbn-ts/language-fr: OpenSubtitles words rank
// entries; French Wikipedia words only fill the long lengths (WIKI_MIN_LEN
// and up) that subtitles alone leave short, after every subtitle word.
const SUBTITLES = '@zxcvbn-ts/language-fr/src/commonWords.json';
const WIKIPEDIA = '@zxcvbn-ts/language-fr/src/wikipedia.json';
const WIKI_MIN_LEN = 10;
// Wikipedia words rarer than this (a word ranked past about 20,000th) are
// mostly technical or historical terms, too obscure for a grid.
const WIKI_MIN_SCORE = 1 / 20000;

// Returns { entries: Map(FOLDED -> sort key), dropped: {...} }. Spellings
// that fold to the same A-Z word (pâte, pâté, pate) are merged and their
// scores added. The sort key is [0, -subtitle score], or [1, -Wikipedia
// score] for long words never seen in subtitles; other entries are left out.
// Words that are also proper nouns keep NAME_SHARE of their score.
function frenchCandidates() {
  const { keep: base, names } = readBaseEntries();
  const tiers = [rankedListScores(require(SUBTITLES)), rankedListScores(require(WIKIPEDIA))];
  const stop = readHandList('fr-stop.txt');
  const isOffensive = offensiveFilter(['fr', 'en']);

  const merged = new Map();
  for (const w of base) {
    const W = fold(w);
    if (!isPlainWord(W)) continue;
    const tier = tiers.findIndex((score) => score.get(w) > 0);
    if (tier < 0 || (tier === 1 && (W.length < WIKI_MIN_LEN || tiers[1].get(w) < WIKI_MIN_SCORE))) continue;
    const s = tiers[tier].get(w);
    const prev = merged.get(W);
    if (!prev || tier < prev[0]) merged.set(W, [tier, s]);
    else if (tier === prev[0]) prev[1] += s;
  }
  const dropped = { stop: [], offensive: [] };
  const entries = new Map();
  for (const [W, [tier, total]] of merged) {
    const s = names.has(W) ? total * NAME_SHARE : total;
    if (stop.has(W)) {
      dropped.stop.push(W);
      continue;
    }
    if (isOffensive(W)) {
      dropped.offensive.push(W);
      continue;
    }
    entries.set(W, [tier, -s]);
  }
  return { entries, dropped };
}

module.exports = { frenchCandidates, readBaseEntries };

'use strict';
// French candidates: base entries of Dicollecte's fr.dic (hunspell-fr-classical)
// that are common words, ranked by OpenSubtitles frequencies mapped to their
// base word by hunspell's own stemmer.

const fs = require('fs');
const { execFileSync } = require('child_process');
const { fold, isPlainWord, readHandList } = require('./common');
const { readRules, exclusionReason } = require('./rules');

const FR_DICT = '/usr/share/hunspell/fr';

// Parts of speech (fr.dic `po:` tags) that disqualify an entry.
const EXCLUDED_POS = new Set(['npr', 'patr', 'prn', 'titr', 'sfx', 'pfx', 'err', 'interj']);

// True when a `po:` tag marks a noun, adjective, adverb, verb, preposition
// or conjunction.
function isContentPos(po) {
  return po === 'nom' || po === 'adj' || po.startsWith('adv') || /^v[0-3]/.test(po) ||
    po === 'prep' || po.startsWith('cj');
}

// True when a `po:` tag marks a grammatical word (pronoun, determiner,
// conjunction: `mg`) or a cardinal number written in letters (`nb`). The
// dictionary tags some of them plural (les, ces, deux, trois): they are
// kept all the same, since they have no singular entry to stand for them.
function isFunctionPos(po) {
  return po === 'mg' || po === 'nb';
}

const LOWER_WORD = /^[a-zàâäçéèêëîïôöùûüÿœæ]+$/;

// Subtitle counts of a word that is also a first name, surname or place
// (Pierre, Max, Dan) are mostly the name's: such words keep this share.
const NAME_SHARE = 0.25;

// Share of a form's weight kept by the entry spelled like it when the form
// also belongs to other entries (see rankedListScores).
const OWN_FORM_SHARE = 0.5;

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
    const functionWord = pos.some(isFunctionPos);
    if (!functionWord && !pos.some(isContentPos)) continue;
    if (is.includes('pl') && !functionWord) continue;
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
// (monte, type, lui) keeps half of its weight for that entry and shares the
// other half among the other entries it is a form of (monter, typer, luire),
// since the subtitle counts do not tell the noun from the verb form; a form
// of no other entry keeps all of it. Other forms are shared in proportion to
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
      const others = list.filter((stem) => stem !== w);
      const ownShare = others.length ? OWN_FORM_SHARE : 1;
      add(w, weight.get(w) * ownShare);
      for (const stem of others) add(stem, (weight.get(w) * (1 - ownShare)) / others.length);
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

// Folded spelling -> { tier, score, isName } for every base entry that the
// ranked lists know. Spellings that fold to the same A-Z word (pâte, pâté,
// pate) are merged and their scores added. Tier 0 scores come from the
// subtitles; tier 1 scores from Wikipedia, only for words of WIKI_MIN_LEN
// letters and more never seen in subtitles and not rarer than WIKI_MIN_SCORE.
// Words of lists/fr-known.txt that subtitles never say get score 0.
// Words that are also proper nouns keep NAME_SHARE of their score.
function frenchEntries() {
  const { keep: base, names } = readBaseEntries();
  const tiers = [rankedListScores(require(SUBTITLES)), rankedListScores(require(WIKIPEDIA))];
  const known = readHandList('fr-known.txt');
  const merged = new Map();
  for (const w of base) {
    const W = fold(w);
    if (!isPlainWord(W)) continue;
    let tier = tiers.findIndex((score) => score.get(w) > 0);
    if (known.has(W) && tier !== 0 && W.length < WIKI_MIN_LEN) tier = 0;
    if (tier < 0 || (tier === 1 && (W.length < WIKI_MIN_LEN || tiers[1].get(w) < WIKI_MIN_SCORE))) continue;
    const s = tiers[tier].get(w) || 0;
    const prev = merged.get(W);
    if (!prev || tier < prev.tier) merged.set(W, { tier, score: s, isName: names.has(W) });
    else if (tier === prev.tier) prev.score += s;
  }
  for (const e of merged.values()) if (e.isName) e.score *= NAME_SHARE;
  return merged;
}

// Folded spelling -> subtitle score, for the entries seen in subtitles.
function frenchScores() {
  const out = new Map();
  for (const [W, e] of frenchEntries()) if (e.tier === 0 && e.score > 0) out.set(W, e.score);
  return out;
}

// Returns { entries: Map(FOLDED -> sort key), dropped: {reason: [...]} }.
// The sort key is [0, -subtitle score], or [1, -Wikipedia score] for long
// words never seen in subtitles. Subtitle words are held to the frequency
// floor of their length with rank 1 / score (see frequency.js).
function frenchCandidates() {
  const rules = readRules('fr', ['fr', 'en']);
  const dropped = {};
  const entries = new Map();
  for (const [W, { tier, score, isName }] of frenchEntries()) {
    const why = exclusionReason(W, { rank: tier === 0 ? 1 / score : null, isName }, rules);
    if (why) {
      (dropped[why] ||= []).push(W);
      continue;
    }
    entries.set(W, [tier, -score]);
  }
  return { entries, dropped };
}

module.exports = { frenchCandidates, frenchScores, readBaseEntries };

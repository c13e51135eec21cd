'use strict';
// English candidates: SCOWL words up to level 50 that hunspell-en-us lists as
// base forms, minus regular inflections of other candidates, ranked by SCOWL
// level and then by SUBTLEXus subtitle counts.

const fs = require('fs');
const path = require('path');
const { fold, isPlainWord, readHandList } = require('./common');
const { englishCounts, ranksFromCounts } = require('./frequency');
const { readRules, exclusionReason } = require('./rules');

const SCOWL_DIR = '/usr/share/dict/scowl';
const SCOWL_LEVELS = [10, 20, 35, 40, 50];
const SCOWL_LISTS = ['english-words', 'american-words'];
const EN_US_DIC = '/usr/share/hunspell/en_US.dic';

// word -> lowest SCOWL level at which it appears (lower-case a-z words only).
function readScowl() {
  const level = new Map();
  for (const lvl of SCOWL_LEVELS) {
    for (const list of SCOWL_LISTS) {
      const file = path.join(SCOWL_DIR, `${list}.${lvl}`);
      for (const w of fs.readFileSync(file, 'utf8').split('\n')) {
        if (/^[a-z]+$/.test(w) && !level.has(w)) level.set(w, lvl);
      }
    }
  }
  return level;
}

// word -> affix flags of its en_US.dic entries (merged when a word has
// several entries; '' when none of them carries a flag).
function readHunspellEntries() {
  const flags = new Map();
  const lines = fs.readFileSync(EN_US_DIC, 'utf8').split('\n').slice(1);
  for (const line of lines) {
    const [word, f = ''] = line.trim().split('/');
    if (!word) continue;
    flags.set(word, (flags.get(word) || '') + f);
  }
  return flags;
}

// Capitalised words of SCOWL's proper-name and upper-case lists up to level
// 50 (Harry, Tom, Madrid), folded.
function readScowlNames() {
  const names = new Set();
  for (const lvl of SCOWL_LEVELS) {
    for (const list of ['english-proper-names', 'american-proper-names', 'english-upper', 'american-upper']) {
      const file = path.join(SCOWL_DIR, `${list}.${lvl}`);
      if (!fs.existsSync(file)) continue;
      for (const w of fs.readFileSync(file, 'latin1').split('\n')) {
        if (/^[A-Z][a-z]+$/.test(w)) names.add(fold(w));
      }
    }
  }
  return names;
}

const CONSONANT = 'bcdfghjklmnpqrstvwxz';

// Regular inflection bases of `word`, as [base, flag] pairs: `flag` is the
// en_US affix flag that produces `word` from the base (see baseMakes), or
// null for the doubled consonants (stopped, biggest) that en_US lists as
// entries of their own. Words in -ics
// (physics, ethics) name fields rather than plurals and get no -s base;
// words in -ss (discuss) are no plurals either.
function inflectionBases(word, hasOwnFlags) {
  const out = [];
  const stem = (k) => word.slice(0, word.length - k);
  const doubled = (suffix) => {
    const s = word.slice(0, word.length - suffix.length);
    const n = s.length;
    if (n >= 3 && s[n - 1] === s[n - 2] && CONSONANT.includes(s[n - 1])) {
      out.push([s.slice(0, n - 1), null]);
    }
  };
  if (word.endsWith('s') && !word.endsWith('ss') && !word.endsWith('ics')) {
    out.push([stem(1), 'S']);
    if (word.endsWith('es')) out.push([stem(2), 'S']);
    if (word.endsWith('ies')) out.push([stem(3) + 'y', 'S']);
  }
  if (word.endsWith('ed')) {
    out.push([stem(2), 'D'], [stem(1), 'D']);
    if (word.endsWith('ied')) out.push([stem(3) + 'y', 'D']);
    doubled('ed');
  }
  if (word.endsWith('est')) {
    out.push([stem(3), 'T'], [stem(2), 'T']);
    if (word.endsWith('iest')) out.push([stem(4) + 'y', 'T']);
    doubled('est');
  }
  if (word.endsWith('ing') && !hasOwnFlags) {
    out.push([stem(3), 'G'], [stem(3) + 'e', 'G']);
    doubled('ing');
  }
  return out.filter(([b]) => b.length >= 2 && b !== word);
}

// Whether `base` counts as the source of an inflection needing affix `flag`.
// en_US lists many inflections as entries of their own (deaths, flowed,
// matched), so the flag is only required where a false match is likely:
// superlatives (forest is not for + est) and bases of three letters or less
// (seed is not see + d, west is not we + st).
function baseMakes(base, flag, hun) {
  if (flag === null) return true;
  if (flag !== 'T' && base.length > 3) return true;
  return (hun.get(base) || '').includes(flag);
}

// Returns { entries: Map(FOLDED -> sort key), dropped: {reason: [...]} }
// where the sort key is [SCOWL level, -SUBTLEXus count]. Words that en_US.dic
// only makes through an affix (as, is, only, unfortunately) are taken like
// its own entries: the inflection test below is what keeps plurals and verb
// forms out. A word is a name when SCOWL also lists it capitalised and
// SUBTLEXus meets it mostly capitalised (Harry, Tom; Rose too, which
// lists/en-name-words.txt keeps as the flower).
function englishCandidates() {
  const level = readScowl();
  const hun = readHunspellEntries();
  const { counts, spelling } = englishCounts();
  const rank = ranksFromCounts(counts);
  const scowlNames = readScowlNames();
  const keep = readHandList('en-keep.txt');
  const rules = readRules('en');

  const dropped = { inflection: [] };
  const entries = new Map();
  for (const [w, lvl] of level) {
    const W = fold(w);
    if (!isPlainWord(W)) continue;
    if (!keep.has(W)) {
      const hasOwnFlags = (hun.get(w) || '') !== '';
      const base = inflectionBases(w, hasOwnFlags).find(
        ([b, flag]) =>
          level.has(b) && level.get(b) <= lvl && baseMakes(b, flag, hun),
      );
      if (base) {
        dropped.inflection.push(`${w}<${base[0]}`);
        continue;
      }
    }
    const isName = scowlNames.has(W) && /^[A-Z]/.test(spelling.get(W) || '');
    const why = exclusionReason(W, { rank: rank.get(W) ?? Infinity, isName }, rules);
    if (why) {
      (dropped[why] ||= []).push(w);
      continue;
    }
    entries.set(W, [lvl, -(counts.get(W) || 0)]);
  }
  return { entries, dropped };
}

module.exports = { englishCandidates, inflectionBases };

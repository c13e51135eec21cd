'use strict';
// The rules that keep a candidate word out of a grid, the same for both
// languages. Each rule reads reviewed hand-made lists under lists/ (one word
// per line, folded to A-Z capitals):
//   offensive  the family policy (data/README.md): npm lists,
//              LANG-block.txt, LANG-block-parts.txt, minus LANG-allow.txt
//   stop       LANG-stop.txt: abbreviations, letter names, interjections,
//              words too rare for a player to recognise
//   filler     LANG-fillers.txt: crossword fillers whose subtitle counts
//              come from another use (Greek letters, note names, archaic
//              words of historical dialogue)
//   foreign    LANG-foreign.txt: words of another language (madame in
//              English, drama or ride in French subtitles)
//   name       a word that is also a first name, surname or place and that
//              a player reads as the name (harry, louis); LANG-names.txt adds
//              names the sources do not mark, LANG-name-words.txt keeps words
//              that are names too but read as words (rose, pierre)
//   rare       a word ranked past its length's frequency floor (see
//              frequency.js), unless LANG-known.txt names it

const { offensiveFilter, readHandList } = require('./common');
const { isBelowFloor } = require('./frequency');

// The lists of one language ('en' or 'fr'); `offensiveLangs` names the npm
// and hand lists the offensive test reads (French also reads the English
// ones, since its subtitles carry English words).
function readRules(lang, offensiveLangs = [lang]) {
  return {
    isOffensive: offensiveFilter(offensiveLangs),
    stop: readHandList(`${lang}-stop.txt`),
    fillers: readHandList(`${lang}-fillers.txt`),
    foreign: readHandList(`${lang}-foreign.txt`),
    names: readHandList(`${lang}-names.txt`),
    nameWords: readHandList(`${lang}-name-words.txt`),
    known: readHandList(`${lang}-known.txt`),
  };
}

// Why the folded word `W` stays out of the lists, or null when it may go in.
// `info.rank` is its frequency rank (Infinity when unknown; null to skip
// the floor, for words ranked by another source), `info.isName` whether the
// sources mark it as a name.
function exclusionReason(W, info, rules) {
  if (rules.isOffensive(W)) return 'offensive';
  if (rules.stop.has(W)) return 'stop';
  if (rules.fillers.has(W)) return 'filler';
  if (rules.foreign.has(W)) return 'foreign';
  if (rules.names.has(W) || (info.isName && !rules.nameWords.has(W))) return 'name';
  if (info.rank !== null && isBelowFloor(info.rank, W.length) && !rules.known.has(W)) return 'rare';
  return null;
}

module.exports = { readRules, exclusionReason };

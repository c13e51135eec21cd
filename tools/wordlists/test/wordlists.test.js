'use strict';
// Run with: node --test tools/wordlists/test/
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');

const { checkListBytes, checkDataDir } = require('../check');
const { fold, seededShuffle, pickBest, writeLists, MAX_WORDS } = require('../common');
const { inflectionBases } = require('../english');

const crlf = (...words) => Buffer.from(words.map((w) => w + '\r\n').join(''), 'latin1');

test('checkListBytes accepts a well-formed list', () => {
  assert.deepEqual(checkListBytes(crlf('CAT', 'AXE', 'BOW'), 3), []);
});

test('checkListBytes reports each kind of fault', () => {
  const cases = [
    ['missing final CR LF', Buffer.from('CAT\r\nAXE', 'latin1'), 'last line does not end with CR LF'],
    ['LF line ends', Buffer.from('CAT\nAXE\n', 'latin1'), 'stray CR or LF'],
    ['blank last line', Buffer.from('CAT\r\nAXE\r\n\r\n', 'latin1'), 'has 0 letters'],
    ['lower case', crlf('CAT', 'axe'), 'characters other than A-Z'],
    ['accented letter', Buffer.from([0x43, 0xc9, 0x54, 0x0d, 0x0a]), 'characters other than A-Z'],
    ['wrong length', crlf('CAT', 'AXES'), 'has 4 letters, not 3'],
    ['duplicate', crlf('CAT', 'AXE', 'CAT'), 'appears twice'],
    ['alphabetical order', crlf('AXE', 'BOW', 'CAT'), 'not shuffled'],
    ['empty file', Buffer.alloc(0), 'file is empty'],
  ];
  for (const [name, bytes, expected] of cases) {
    const problems = checkListBytes(bytes, 3);
    assert.ok(problems.some((p) => p.includes(expected)), `${name}: ${JSON.stringify(problems)}`);
  }
});

test('checkListBytes rejects more than 1000 words', () => {
  const letters = (i) => String.fromCharCode(65 + (i % 26), 65 + (Math.floor(i / 26) % 26), 65 + Math.floor(i / 676));
  const words = Array.from({ length: MAX_WORDS + 1 }, (_, i) => letters((i * 7919) % 17576));
  const problems = checkListBytes(crlf(...words), 3);
  assert.ok(problems.some((p) => p.includes('more than 1000')), JSON.stringify(problems));
});

test('fold spells words in plain capitals', () => {
  const cases = [
    ['été', 'ETE'],
    ['pâté', 'PATE'],
    ['cœur', 'COEUR'],
    ['Ægypte', 'AEGYPTE'],
    ['garçon', 'GARCON'],
    ['naïf', 'NAIF'],
    ['Œuvre', 'OEUVRE'],
  ];
  for (const [word, expected] of cases) assert.equal(fold(word), expected, word);
});

test('seededShuffle is a fixed permutation that ignores input order', () => {
  const words = Array.from({ length: 200 }, (_, i) => `W${String(i).padStart(3, '0')}`);
  const a = seededShuffle(words, 'gridlark:words5.txt');
  const b = seededShuffle([...words].reverse(), 'gridlark:words5.txt');
  assert.deepEqual(a, b);
  assert.deepEqual([...a].sort(), words);
  assert.notDeepEqual(a, words);
  assert.notDeepEqual(seededShuffle(words, 'gridlark:mots5.txt'), a);
});

test('pickBest keeps the 1000 best words per length, ties alphabetically', () => {
  const entries = new Map();
  for (let i = 0; i < 1200; i++) {
    const w = 'A' + String.fromCharCode(65 + (i % 26)) + String.fromCharCode(65 + Math.floor(i / 26) % 26) +
      String.fromCharCode(65 + Math.floor(i / 676));
    entries.set(w, [i < 600 ? 0 : 1, -(i % 3)]);
  }
  entries.set('ZZ', [5]);
  entries.set('AB', [5]);
  const picked = pickBest(entries);
  assert.equal(picked.get(4).length, 1000);
  const kept = new Set(picked.get(4));
  for (const [w, key] of entries) if (w.length === 4 && key[0] === 0) assert.ok(kept.has(w), w);
  assert.deepEqual(picked.get(2), ['AB', 'ZZ']);
  assert.deepEqual(picked.get(14), []);
});

test('writeLists writes CR LF files that pass the check', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'wordlists-'));
  try {
    const picked = new Map([[3, ['CAT', 'AXE', 'BOW', 'DOG', 'EEL']], [4, []]]);
    const counts = writeLists(dir, 'words', picked);
    assert.deepEqual(counts, { 'words3.txt': 5, 'words4.txt': 0 });
    const bytes = fs.readFileSync(path.join(dir, 'words3.txt'));
    assert.deepEqual(checkListBytes(bytes, 3), []);
    assert.equal(bytes.length, 5 * 5);
    assert.deepEqual(fs.readFileSync(path.join(dir, 'words4.txt')), Buffer.alloc(0));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('inflectionBases finds the regular bases and nothing else', () => {
  const has = (word, base, ownFlags = false) =>
    inflectionBases(word, ownFlags).some(([b]) => b === base);
  const found = [
    ['deaths', 'death'],
    ['potatoes', 'potato'],
    ['studies', 'study'],
    ['baked', 'bake'],
    ['tried', 'try'],
    ['stopped', 'stop'],
    ['biggest', 'big'],
    ['happiest', 'happy'],
    ['sleeping', 'sleep'],
    ['making', 'make'],
    ['running', 'run'],
  ];
  for (const [word, base] of found) assert.ok(has(word, base), `${word} < ${base}`);
  const notFound = [
    ['physics', 'physic'],
    ['discuss', 'discus'],
    ['as', 'a'],
  ];
  for (const [word, base] of notFound) assert.ok(!has(word, base), `${word} !< ${base}`);
  assert.ok(!has('building', 'build', true), 'a flagged -ing entry is a word of its own');
});

test('the committed lists pass the check', () => {
  const dataDir = path.join(__dirname, '..', '..', '..', 'data');
  assert.deepEqual(checkDataDir(dataDir), []);
});

// Words of the committed lists: one entry per rule, so that a rule that
// stops working (or a list edit that undoes it) shows which word moved.
test('the committed lists hold the words the rules let in and none they keep out', () => {
  const dataDir = path.join(__dirname, '..', '..', '..', 'data');
  const words = (prefix) => {
    const all = new Set();
    for (let n = 2; n <= 14; n++) {
      for (const w of fs.readFileSync(path.join(dataDir, `${prefix}${n}.txt`), 'latin1').split('\r\n')) all.add(w);
    }
    return all;
  };
  const en = words('words');
  const fr = words('mots');
  const table = [
    // everyday words the dictionary builds through affixes, affixed long words
    ['en', 'in', 'AS IS US HER ONLY INTO READ UNIT RECOMMENDATION UNFORTUNATELY PARTICULARLY'],
    // obscure fillers (rule: filler list or frequency floor)
    ['en', 'out', 'TI ETA LEA CHI IRE EKE ELL THY UMP AYE RHO ISM LYE EON LEI ASP POI ERG YON NU MU LO YE'],
    // names, foreign words
    ['en', 'out', 'TOM KEN SUE PEG HARRY SALLY PATTY CHUCK EARL NICK MADAME MADEMOISELLE MESDEMOISELLES'],
    // names read as words stay
    ['en', 'in', 'ROSE BILL MARK FOX'],
    // family policy
    ['en', 'out', 'GAY BRA BOOTY MISTRESS HUMP SLAG PUKE SUICIDE GENOCIDE HEROIN COCAINE'],
    // pronouns, determiners, numerals
    ['fr', 'in', 'IL JE TU ON SE MA SA LES UNE MOI LUI CES DEUX TROIS SIX DIX VINGT'],
    // fillers, intruders, names, verb forms
    ['fr', 'out', 'RU IF TAC TAN LUX RIS AIS OSE FAT PAF RUT ARE ONCE RIDE GAVE MESS RIVER DRAMA'],
    ['fr', 'out', 'HENRY JESUS LOUIS CESAR OSCAR ROBIN MARC MONTE AVOUE MANIPULE CONSIDERANT'],
    ['fr', 'in', 'ROSE PIERRE FLEUR RE FA MI'],
    ['fr', 'out', 'GAY CAPOTE FESSE COCU VOMIR SUICIDE GENOCIDE COCAINE'],
  ];
  const wrong = [];
  for (const [lang, where, list] of table) {
    const set = lang === 'en' ? en : fr;
    for (const w of list.split(' ')) if (set.has(w) !== (where === 'in')) wrong.push(`${lang} ${w} should be ${where}`);
  }
  assert.deepEqual(wrong, []);
});

test('exclusionReason applies the rules in order, the same for both languages', () => {
  const { exclusionReason } = require('../rules');
  const rules = {
    isOffensive: (w) => w === 'SLUR' || w === 'ROSE',
    stop: new Set(['ABBR']),
    fillers: new Set(['ETA']),
    foreign: new Set(['MADAME']),
    names: new Set(['KEN']),
    nameWords: new Set(['ROSE', 'BILL']),
    known: new Set(['EMU']),
  };
  const cases = [
    ['SLUR', { rank: 10, isName: false }, 'offensive'],
    ['ROSE', { rank: 10, isName: true }, 'offensive'],
    ['ABBR', { rank: 10, isName: false }, 'stop'],
    ['ETA', { rank: 10, isName: false }, 'filler'],
    ['MADAME', { rank: 10, isName: false }, 'foreign'],
    ['KEN', { rank: 10, isName: false }, 'name'],
    ['HARRY', { rank: 10, isName: true }, 'name'],
    ['BILL', { rank: 10, isName: true }, null],
    ['ZZ', { rank: 8001, isName: false }, 'rare'],
    ['ZZ', { rank: 8000, isName: false }, null],
    ['ZZZ', { rank: Infinity, isName: false }, 'rare'],
    ['EMU', { rank: Infinity, isName: false }, null],
    ['ZZZZZ', { rank: Infinity, isName: false }, null],
    ['ZZZ', { rank: null, isName: false }, null],
  ];
  for (const [w, info, expected] of cases) assert.equal(exclusionReason(w, info, rules), expected, `${w} ${JSON.stringify(info)}`);
});

test('measure reads the generator output and weighs 2-letter coverage by letter', () => {
  const { parsePuzzles, twoLetterCoverage, misses } = require('../measure');
  const grid = Array.from({ length: 20 }, () => '0'.repeat(20));
  const text = [...grid, ' 2', 'AB', 'CAT', '', ...grid, ' 1', 'ON', ''].join('\r\n');
  const puzzles = parsePuzzles(text);
  assert.deepEqual(puzzles.map((p) => p.words), [['AB', 'CAT'], ['ON']]);
  const letters = new Map([['A', 3], ['B', 1]]);
  const { share, missing } = twoLetterCoverage(['AB'], letters);
  assert.equal(share, (3 / 4 + 1 / 4) / 2);
  assert.ok(missing.includes('B_') && missing.includes('_A') && !missing.includes('A_'));
  const good = {
    lang: 'fr', puzzles: 2, consistent: 2, oneSolution: 2, medianWords: 60, medianFilled: 250,
    obscureShare: 0.01, maxPuzzleShare: 0.2, top: [['ET', 0.2]], twoLetterCoverage: 0.9,
  };
  assert.deepEqual(misses(good), []);
  assert.equal(misses({ ...good, twoLetterCoverage: 0.8, oneSolution: 1 }).length, 2);
});

test('fitting compares the word choices and names the targets missed', () => {
  const { figures, misses } = require('../fitting');
  const puzzle = (words) => ({ grid: [], words });
  const stat = (words, level) => ({ consistent: 'yes', solutions: '1', words: String(words), filled: '240', level });
  const classic = figures(
    [puzzle(['IT', 'PLANET']), puzzle(['IT', 'PLANET']), puzzle(['IT', 'ORBIT'])],
    [stat(58, 'easy'), stat(58, 'hard'), stat(60, 'hard')],
  );
  assert.equal(classic.distinct, 3);
  assert.equal(classic.frequent, 3);
  assert.deepEqual(classic.longest, ['PLANET', 2 / 3]);
  assert.equal(classic.medianWords, 58);
  assert.equal(classic.levels.hard, 2 / 3);
  const varied = figures(
    [puzzle(['IT', 'PLANET']), puzzle(['AT', 'COMET']), puzzle(['TO', 'ORBIT']), puzzle(['IT', 'MOONS'])],
    [stat(57, 'easy'), stat(57, 'easy'), stat(57, 'medium'), { ...stat(57, 'none'), solutions: '2+' }],
  );
  assert.equal(varied.distinct, 7);
  assert.deepEqual(misses(classic, varied), [
    'words in more than 10 % of puzzles 233.3 % of classic\'s',
    'COMET in 25.0 % of puzzles',
    '1 puzzles not consistent with exactly one solution',
  ]);
});

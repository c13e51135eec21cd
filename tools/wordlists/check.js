#!/usr/bin/env node
'use strict';
// Validates the word list files the game reads. Usage:
//   node check.js [data-dir]
// For words2…words14 and mots2…mots14: every line is N capital letters A-Z
// ended by CR LF (the last one too, with nothing after it), no word twice,
// at most 1000 words, not in alphabetical order. It also checks that the
// lists are not empty and that the licence notices are present. Prints one
// line per problem and exits 1 if there is any.

const fs = require('fs');
const path = require('path');

const MIN_LEN = 2;
const MAX_LEN = 14;
const MAX_WORDS = 1000;
const NOTICES = ['README.md', 'LICENSE-SCOWL.txt', 'LICENSE-MPL-2.0-notice.txt'];

// Problems found in one list file's bytes, as strings (empty when valid).
function checkListBytes(bytes, n) {
  const problems = [];
  if (bytes.length === 0) return ['file is empty'];
  const text = bytes.toString('latin1');
  const endsWithCrLf = text.endsWith('\r\n');
  if (!endsWithCrLf) problems.push('last line does not end with CR LF');
  const lines = (endsWithCrLf ? text.slice(0, -2) : text).split('\r\n');
  const seen = new Set();
  lines.forEach((line, i) => {
    const where = `line ${i + 1}`;
    if (line.includes('\n') || line.includes('\r')) {
      problems.push(`${where}: stray CR or LF`);
    } else if (!/^[A-Z]*$/.test(line)) {
      problems.push(`${where}: "${line}" has characters other than A-Z`);
    } else if (line.length !== n) {
      problems.push(`${where}: "${line}" has ${line.length} letters, not ${n}`);
    }
    if (seen.has(line)) problems.push(`${where}: "${line}" appears twice`);
    seen.add(line);
  });
  if (lines.length > MAX_WORDS) problems.push(`${lines.length} words, more than ${MAX_WORDS}`);
  if (lines.length > 2 && lines.every((w, i) => i === 0 || lines[i - 1] <= w)) {
    problems.push('words are in alphabetical order, not shuffled');
  }
  return problems;
}

// Problems of a whole data directory, as "file: problem" strings.
function checkDataDir(dir) {
  const problems = [];
  for (const prefix of ['words', 'mots']) {
    for (let n = MIN_LEN; n <= MAX_LEN; n++) {
      const name = `${prefix}${n}.txt`;
      const file = path.join(dir, name);
      if (!fs.existsSync(file)) {
        problems.push(`${name}: missing`);
        continue;
      }
      for (const p of checkListBytes(fs.readFileSync(file), n)) problems.push(`${name}: ${p}`);
    }
  }
  for (const name of NOTICES) {
    if (!fs.existsSync(path.join(dir, name))) problems.push(`${name}: missing`);
  }
  return problems;
}

if (require.main === module) {
  const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'data'));
  const problems = checkDataDir(dir);
  for (const p of problems) console.log(p);
  if (problems.length) {
    console.log(`check: ${problems.length} problem(s) in ${dir}`);
    process.exit(1);
  }
  console.log(`check: ${dir} is valid`);
}

module.exports = { checkListBytes, checkDataDir };

#!/usr/bin/env node
'use strict';
// Writes data/words2.txt … words14.txt (English) and data/mots2.txt …
// mots14.txt (French), plus data/README.md and the licence notices
// LICENSE-SCOWL.txt and LICENSE-MPL-2.0-notice.txt. Usage:
//   node build.js [output-dir] [--dump dir]
// The output directory defaults to the repository's data/. With --dump, the
// picked words of every file are also written there in rank order, with the
// words each filter removed, for proofreading.

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { pickBest, writeLists } = require('./common');
const { englishCandidates } = require('./english');
const { frenchCandidates } = require('./french');

const SCOWL_COPYRIGHT = '/usr/share/doc/scowl/copyright';

// SCOWL's own copyright and permission text, as shipped by Debian's scowl
// package (the Debian packaging header before it is left out).
function writeScowlLicence(outDir) {
  const text = fs.readFileSync(SCOWL_COPYRIGHT, 'utf8');
  const start = text.indexOf('SCOWL (Spell Checker Oriented Word Lists)');
  if (start < 0) throw new Error(`${SCOWL_COPYRIGHT}: SCOWL notice not found`);
  fs.writeFileSync(path.join(outDir, 'LICENSE-SCOWL.txt'), text.slice(start));
}

function writeMplNotice(outDir) {
  const name = 'LICENSE-MPL-2.0-notice.txt';
  fs.copyFileSync(path.join(__dirname, 'notices', name), path.join(outDir, name));
}

function debianVersion(pkg) {
  return execFileSync('dpkg-query', ['-W', '-f=${Version}', pkg], { encoding: 'utf8' }).trim();
}

function npmVersion(pkg) {
  return require(`${pkg}/package.json`).version;
}

// data/README.md from notices/README.template.md: {{deb:NAME}} and
// {{npm:NAME}} become the installed versions, {{counts}} a table of words
// per file.
function writeReadme(outDir, counts) {
  const rows = ['| Length | English file | Words | French file | Words |', '| ---: | --- | ---: | --- | ---: |'];
  let en = 0;
  let fr = 0;
  for (let n = 2; n <= 14; n++) {
    const e = counts[`words${n}.txt`];
    const f = counts[`mots${n}.txt`];
    en += e;
    fr += f;
    rows.push(`| ${n} | words${n}.txt | ${e} | mots${n}.txt | ${f} |`);
  }
  rows.push(`| all | | ${en} | | ${fr} |`);
  const text = fs
    .readFileSync(path.join(__dirname, 'notices', 'README.template.md'), 'utf8')
    .replace(/\{\{deb:([^}]+)\}\}/g, (_, p) => debianVersion(p))
    .replace(/\{\{npm:([^}]+)\}\}/g, (_, p) => npmVersion(p))
    .replace('{{counts}}', rows.join('\n'))
    .replace('{{measure}}', () => measuredFigures('measured.md'))
    .replace('{{fitting}}', () => measuredFigures('fitting.md'));
  fs.writeFileSync(path.join(outDir, 'README.md'), text);
}

// The last figures of measure.js (notices/measured.md) or fitting.js
// (notices/fitting.md), written with --figures, or a note that there are
// none yet.
function measuredFigures(name) {
  const file = path.join(__dirname, 'notices', name);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').trimEnd() : '(not measured yet)';
}

function dump(dir, name, picked, dropped) {
  fs.mkdirSync(dir, { recursive: true });
  for (const [n, words] of picked) {
    fs.writeFileSync(path.join(dir, `${name}${n}.ranked.txt`), words.join('\n') + '\n');
  }
  for (const [why, words] of Object.entries(dropped)) {
    fs.writeFileSync(path.join(dir, `${name}.dropped-${why}.txt`), words.join('\n') + '\n');
  }
}

function main() {
  const args = process.argv.slice(2);
  let dumpDir = null;
  const di = args.indexOf('--dump');
  if (di >= 0) {
    dumpDir = args[di + 1];
    args.splice(di, 2);
  }
  const outDir = path.resolve(args[0] || path.join(__dirname, '..', '..', 'data'));

  const en = englishCandidates();
  const enPicked = pickBest(en.entries);
  const fr = frenchCandidates();
  const frPicked = pickBest(fr.entries);

  const counts = { ...writeLists(outDir, 'words', enPicked), ...writeLists(outDir, 'mots', frPicked) };
  writeScowlLicence(outDir);
  writeMplNotice(outDir);
  writeReadme(outDir, counts);
  if (dumpDir) {
    dump(dumpDir, 'words', enPicked, en.dropped);
    dump(dumpDir, 'mots', frPicked, fr.dropped);
  }
  for (const [name, n] of Object.entries(counts)) console.log(`${name}\t${n}`);
}

main();

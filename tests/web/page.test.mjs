// The page in a real browser (headless Chromium): a puzzle opened from its link and played to
// the end from the keyboard, kept over a reload, shared by a link that opens the same puzzle
// elsewhere; a phone's width played by touch; no accessibility violation axe-core can find;
// bad addresses and damaged storage told, not fatal.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { CHROMIUM, SCREENSHOTS, arrowsBetween, crossingLength, gen, readPuzzle, runsOf, serveSite } from './support.mjs';

const require = createRequire(import.meta.url);
const AXE = require.resolve('axe-core/axe.min.js');

let browser;
let site;
before(async () => {
  site = await serveSite();
  browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--lang=en-GB'],
  });
  if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// A page of its own, with its own storage, opened at the address's fragment and ready to play.
async function openPage(fragment, { viewport = { width: 1280, height: 900 }, scheme = 'light', storage } = {}) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(site.base.slice(0, -1), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(viewport);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  if (storage !== undefined) {
    await page.evaluateOnNewDocument((value) => localStorage.setItem('gridlark.v1', value), storage);
  }
  await page.goto(site.base + fragment);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  return { page, context, errors };
}

// The board as shown: each row a string, '0' a block, '.' an empty cell, else its letter.
function boardRows(page) {
  return page.$$eval('#board [role="row"]', (rows) => rows.map((row) => [...row.children].map((cell) => {
    if (cell.classList.contains('block')) return '0';
    return cell.textContent || '.';
  }).join('')));
}

function wordList(page) {
  return page.$$eval('#words button.word', (buttons) => buttons.map((button) => ({
    text: button.textContent, placed: button.classList.contains('placed'), name: button.getAttribute('aria-label'),
  })));
}

async function selectedCell(page) {
  return page.$eval('#board', (board) => {
    const cell = board.querySelector('[aria-selected="true"]');
    return cell ? [Number(cell.dataset.x), Number(cell.dataset.y)] : null;
  });
}

async function axeViolations(page) {
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function screenshot(page, name) {
  if (SCREENSHOTS) await page.screenshot({ path: path.join(SCREENSHOTS, name), fullPage: true });
}

// A cell of the run through which only this run has the run's length, so that a word of that
// length goes into it; the run's first such cell.
function cellFor(rows, run) {
  return run.cells.find(([x, y]) => crossingLength(rows, x, y, run.across) !== run.cells.length);
}

test('a puzzle played from the keyboard to the end, kept over a reload, shared by its link', async () => {
  const expected = readPuzzle(gen('--number', '48213', '--lang', 'en'));
  const { page, context, errors } = await openPage('#48213-en');
  assert.deepEqual(await boardRows(page), expected.rows.map((row) => row.replace(/[^0]/g, '.')), 'the blocks of 48213');
  assert.deepEqual((await wordList(page)).map((word) => word.text), expected.words);
  assert.match(await page.$eval('#board', (board) => board.getAttribute('aria-label')), /\S/);

  // Into the board with Tab, as a keyboard player would.
  for (let i = 0; i < 40; ++i) {
    if (await page.evaluate(() => document.activeElement?.getAttribute('role') === 'gridcell')) break;
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('role')), 'gridcell');
  await page.keyboard.press('ArrowRight');

  const runs = runsOf(expected.rows);
  let skipped = 0;
  for (const run of runs) {
    const target = cellFor(expected.rows, run);
    if (!target) {
      ++skipped;  // its letters come with the runs that cross it
      continue;
    }
    for (const key of arrowsBetween(expected.rows, await selectedCell(page), target)) await page.keyboard.press(key);
    assert.deepEqual(await selectedCell(page), target);
    await page.keyboard.type(run.word);
    await page.keyboard.press('Enter');
  }
  assert.ok(skipped < runs.length / 10, `${skipped} of ${runs.length} runs left to their crossings`);

  assert.deepEqual(await boardRows(page), expected.rows);
  await page.waitForSelector('#solved:not([hidden])');
  const words = await wordList(page);
  assert.ok(words.every((word) => word.placed), 'every word struck');
  assert.ok(words.every((word) => / placed$/.test(word.name)), 'and named placed');
  const cellName = await page.$eval('[data-x="2"][data-y="2"]', (cell) => cell.getAttribute('aria-label'));
  assert.match(cellName, /row 2, column 2/);
  assert.deepEqual(await axeViolations(page), [], 'solved');

  await page.click('button[data-command="copyResult"]');
  await page.waitForSelector('#shared');
  const shared = await page.evaluate(() => navigator.clipboard.readText());
  const [line, link] = shared.split('\n');
  assert.match(line, /^Gridlark No 48213 · EN · \w+ · \d+:\d\d · 0 hints$/);
  assert.equal(link, `${site.base}#48213-en`);

  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.deepEqual(await boardRows(page), expected.rows, 'the board comes back');
  assert.equal(await page.$eval('#solved', (panel) => panel.hidden), false);
  assert.deepEqual(errors, []);
  await context.close();

  // The link, in a browser that never saw the puzzle.
  const elsewhere = await openPage(new URL(link).hash);
  assert.deepEqual(await boardRows(elsewhere.page), expected.rows.map((row) => row.replace(/[^0]/g, '.')));
  assert.deepEqual((await wordList(elsewhere.page)).map((word) => word.text), expected.words);
  await elsewhere.context.close();
});

test("a day's link opens that day's puzzle; today's is the puzzle of the day, in French", async () => {
  const { page, context } = await openPage('#daily-2026-12-08-fr');
  assert.deepEqual((await wordList(page)).map((word) => word.text),
    readPuzzle(gen('--daily', '2026-12-08', '--lang', 'fr')).words);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');

  const today = await page.evaluate(() => {
    const now = new Date();
    return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
  });
  await page.evaluate((day) => { location.hash = `#daily-${day}-fr`; }, today);
  await page.waitForFunction(() => document.getElementById('puzzle-name').textContent.startsWith('Grille du jour'));
  assert.deepEqual((await wordList(page)).map((word) => word.text), readPuzzle(gen('--daily', today, '--lang', 'fr')).words);
  assert.equal(await page.evaluate(() => location.hash), `#daily-${today}-fr`);
  await context.close();
});

test('a phone 360 pixels wide lays the page out without scrolling sideways and plays by touch', async () => {
  const expected = readPuzzle(gen('--number', '48213', '--lang', 'en'));
  for (const scheme of ['light', 'dark']) {
    const { page, context } = await openPage('#48213-en', {
      viewport: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, scheme,
    });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
      `${scheme}: no sideways scroll`);
    const run = runsOf(expected.rows).find((candidate) => candidate.cells.length >= 5 && cellFor(expected.rows, candidate));
    const [x, y] = cellFor(expected.rows, run);
    await page.tap(`[data-x="${x}"][data-y="${y}"]`);
    const word = (await page.$$('#words button.word'))[expected.words.indexOf(run.word)];
    await word.tap();
    assert.equal(await word.evaluate((button) => button.getAttribute('aria-pressed')), 'true', 'a tap chooses');
    await word.tap();
    assert.equal(await word.evaluate((button) => button.classList.contains('placed')), true, 'a second tap places');
    assert.deepEqual(await axeViolations(page), [], scheme);
    await screenshot(page, `phone-${scheme}.png`);
    await context.close();
  }
});

test('axe-core finds no violation on the desktop width, light and dark, a cell selected and paused', async () => {
  for (const scheme of ['light', 'dark']) {
    const { page, context } = await openPage('#48213-en', { scheme });
    await page.click('[data-x="2"][data-y="2"]');
    await page.keyboard.type('E');
    assert.deepEqual(await axeViolations(page), [], `${scheme}, a cell selected and a word chosen`);
    await screenshot(page, `desktop-${scheme}.png`);
    await page.click('button[data-command="pause"]');
    assert.deepEqual(await axeViolations(page), [], `${scheme}, paused`);
    await context.close();
  }
});

test('a bad address and damaged storage are told, and the page plays on', async () => {
  for (const [fragment, storage] of [
    ['#no-such-puzzle', undefined],
    ['#0-en', undefined],
    ['', '{"version":1,"files":'],
    ['', '{"version":1,"files":{"entre.txt":"garbage","grilmo.ini":42},"puzzles":{"48213-En":{"puzzle":7}}}'],
    ['#48213-en', '{"version":1,"files":{},"puzzles":{"48213-En":{"puzzle":"not a puzzle","progress":"nor this","at":1}}}'],
  ]) {
    const { page, context, errors } = await openPage(fragment, { storage });
    assert.ok(await page.$eval('#board', (board) => board.querySelectorAll('.free, .letter').length > 100), `${fragment} ${storage}: a board`);
    if (!fragment.startsWith('#48213')) assert.match(await page.$eval('#news', (news) => news.textContent), /\S/, 'told');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

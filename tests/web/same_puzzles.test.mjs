// The page's module builds the very puzzles gridlark-gen and the desktop game build: for a
// number or a day, in both languages, the puzzle the page sets out for play (the game's own
// entre.txt in its in-memory files) is byte for byte gridlark-gen's text output.

import { test, before } from 'node:test';
import assert from 'node:assert/strict';

import { bytesToText } from '../../web/store.js';
import { gen, loadModule, splitPuzzles } from './support.mjs';

const NUMBERS = [1, 2, 3, 7, 12, 100, 4096, 48213, 99999, 123456789, 999999999];
// A whole week (every level of the day's puzzle), a leap day, a new year.
const DAYS = ['2026-12-07', '2026-12-08', '2026-12-09', '2026-12-10', '2026-12-11', '2026-12-12', '2026-12-13',
  '2028-02-29', '2031-01-01'];
const LANGUAGES = ['en', 'fr'];

let M;
before(async () => {
  M = await loadModule();
});

function newGame(today = '2026-12-13') {
  const game = new M.WebGame('En', 7, 'https://puzzles.example.net/play/');
  const [year, month, day] = today.split('-').map(Number);
  game.setToday(year, month, day);
  game.load();
  return game;
}

const inPlay = () => bytesToText(M.FS.readFile('/gridlark/files/entre.txt'));

test('a number opened in the page is gridlark-gen --number', () => {
  const game = newGame();
  for (const language of LANGUAGES) {
    for (const number of NUMBERS) {
      assert.ok(game.openNumber(number, language, '', ''), `${number}-${language} in play`);
      assert.equal(inPlay(), gen('--number', String(number), '--lang', language), `${number}-${language}`);
      const view = game.view();
      assert.equal(view.link, `https://puzzles.example.net/play/#${number}-${language}`);
      assert.match(view.puzzleLabel, new RegExp(`^N\\S* ${number} · ${language.toUpperCase()}$`));
    }
  }
  game.delete();
});

test("a day's link opens gridlark-gen --daily, today's as the puzzle of the day", () => {
  for (const language of LANGUAGES) {
    const expected = splitPuzzles(gen('--daily', DAYS[0], '--count', '7', '--lang', language))
      .concat(DAYS.slice(7).map((day) => gen('--daily', day, '--lang', language)));
    const game = newGame('2026-12-13');
    DAYS.forEach((day, i) => {
      const [year, month, date] = day.split('-').map(Number);
      if (day === '2026-12-13') {
        game.openToday(language);
        assert.match(game.view().dailyCaption, /13/, 'shown as the puzzle of the day');
        assert.equal(game.view().link, `https://puzzles.example.net/play/#daily-${day}-${language}`);
      } else {
        const number = game.dayNumber(year, month, date, language);
        assert.ok(number > 0);
        assert.ok(game.openNumber(number, language, '', ''));
      }
      assert.equal(inPlay(), expected[i], `${day}-${language}`);
    });
    game.delete();
  }
});

test('the numbered puzzles the benchmark times are the generator\'s', () => {
  for (const language of LANGUAGES) {
    assert.equal(M.WebGame.numberedPuzzles(500, 25, language), gen('--number', '500', '--count', '25', '--lang', language));
  }
});

test('a kept puzzle comes back with its progress; a damaged one is built afresh', () => {
  const game = newGame();
  assert.ok(game.openNumber(48213, 'en', '', ''));
  game.pressCell(2, 2);
  game.command('reveal');
  const puzzle = inPlay();
  const progress = bytesToText(M.FS.readFile('/gridlark/files/gridlark-progress.txt'));
  const letters = (view) => [...view.kinds].filter((kind) => kind === 'L').length;
  const placed = letters(game.view());
  assert.ok(placed > 0);

  assert.ok(game.openNumber(77, 'en', '', ''));
  assert.equal(letters(game.view()), 0);
  assert.ok(game.openNumber(48213, 'en', puzzle, progress));
  assert.equal(letters(game.view()), placed, 'the board as it was left');
  assert.match(game.view().hintsCaption, /1/);

  // Another puzzle's file, or text that is no puzzle, under this number's key.
  for (const damaged of [gen('--number', '77'), 'not a puzzle', 'ĀĂ']) {
    assert.ok(game.openNumber(5, 'en', '', ''));
    assert.ok(game.openNumber(48213, 'en', damaged, progress));
    assert.equal(inPlay(), gen('--number', '48213'), 'built afresh');
    assert.equal(letters(game.view()), 0);
  }
  game.delete();
});

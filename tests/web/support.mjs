// What the browser version's tests share: the built site and gridlark-gen they are given,
// the module loaded in node, puzzle files read back, a static server and the keys that walk
// the board.

import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

export const SITE = process.env.GRIDLARK_SITE;
export const GEN = process.env.GRIDLARK_GEN;
export const DATA = process.env.GRIDLARK_DATA;
export const SCREENSHOTS = process.env.GRIDLARK_SCREENSHOTS;
export const CHROMIUM = process.env.GRIDLARK_CHROMIUM || '/usr/bin/chromium';
if (!SITE || !GEN || !DATA) throw new Error('GRIDLARK_SITE, GRIDLARK_GEN and GRIDLARK_DATA must be set (see tests/web/run.sh)');

// The game's module as the page gets it, loaded in node.
export async function loadModule() {
  const require = createRequire(import.meta.url);
  const createGridlark = require(path.join(SITE, 'gridlark.js'));
  return createGridlark({
    locateFile: (name) => path.join(SITE, name),
    wasmBinary: readFileSync(path.join(SITE, 'gridlark.wasm')),
    print: () => {},
    printErr: () => {},
  });
}

// gridlark-gen's text output for the arguments, as a string of the bytes' code points.
export function gen(...args) {
  return execFileSync(GEN, ['--data', DATA, ...args]).toString('latin1');
}

// The puzzle files of a text output, one string each.
export function splitPuzzles(text) {
  return text.split('\r\n\r\n').map((piece, i, pieces) => (i < pieces.length - 1 ? `${piece}\r\n` : piece));
}

// The solution rows and the words of a puzzle file.
export function readPuzzle(text) {
  const lines = text.split('\r\n');
  const rows = lines.slice(0, 20);
  const words = lines.slice(21).filter((line) => line !== '');
  return { rows, words };
}

// The runs of two cells or more of the solution: {word, cells: [[x, y]...]}, x and y from 1.
export function runsOf(rows) {
  const free = (x, y) => x >= 1 && x <= 20 && y >= 1 && y <= 20 && rows[y - 1][x - 1] !== '0';
  const runs = [];
  for (const [dx, dy] of [[1, 0], [0, 1]]) {
    for (let y = 1; y <= 20; ++y) {
      for (let x = 1; x <= 20; ++x) {
        if (!free(x, y) || free(x - dx, y - dy)) continue;
        const cells = [];
        for (let cx = x, cy = y; free(cx, cy); cx += dx, cy += dy) cells.push([cx, cy]);
        if (cells.length >= 2) runs.push({ across: dx === 1, cells, word: cells.map(([cx, cy]) => rows[cy - 1][cx - 1]).join('') });
      }
    }
  }
  return runs;
}

// The length of the run through (x, y) the other way than `across`; 1 when there is none.
export function crossingLength(rows, x, y, across) {
  const free = (cx, cy) => cx >= 1 && cx <= 20 && cy >= 1 && cy <= 20 && rows[cy - 1][cx - 1] !== '0';
  const [dx, dy] = across ? [0, 1] : [1, 0];
  let length = 1;
  for (let cx = x - dx, cy = y - dy; free(cx, cy); cx -= dx, cy -= dy) ++length;
  for (let cx = x + dx, cy = y + dy; free(cx, cy); cx += dx, cy += dy) ++length;
  return length;
}

// The arrow keys that take the selection from one free cell to another: each arrow moves to
// the next free cell that way, over blocks, and stays at the edge.
export function arrowsBetween(rows, from, to) {
  const free = (x, y) => rows[y - 1][x - 1] !== '0';
  const moves = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };
  const key = ([x, y]) => `${x},${y}`;
  const seen = new Map([[key(from), null]]);
  const queue = [from];
  while (queue.length) {
    const cell = queue.shift();
    if (cell[0] === to[0] && cell[1] === to[1]) break;
    for (const [name, [dx, dy]] of Object.entries(moves)) {
      let [x, y] = cell;
      do {
        x += dx;
        y += dy;
      } while (x >= 1 && x <= 20 && y >= 1 && y <= 20 && !free(x, y));
      if (x < 1 || x > 20 || y < 1 || y > 20) continue;
      if (seen.has(key([x, y]))) continue;
      seen.set(key([x, y]), [cell, name]);
      queue.push([x, y]);
    }
  }
  const keys = [];
  for (let cell = to; seen.get(key(cell)); cell = seen.get(key(cell))[0]) keys.unshift(seen.get(key(cell))[1]);
  return keys;
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Serves the site on 127.0.0.1 at a free port; resolves to {base, close()}.
export function serveSite() {
  const server = createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(SITE, wanted.endsWith('/') ? `${wanted}index.html` : wanted);
    if (!file.startsWith(SITE)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ base: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

// The browser version against the native build, in one run:
//   generation  the same numbered puzzles built by the WebAssembly module under node
//               (WebGame.numberedPuzzles) and by the native gridlark-gen --number N --count K,
//               the same code path; the median of several runs each, and their ratio. The two
//               outputs are compared byte for byte first, so that both time the same work.
//   page        the site as served: its bytes, and the time from opening the page in headless
//               Chromium (a browser that never saw it) to the first puzzle playable, the
//               median of several openings.
// Run through bench/web_compare.sh, which builds what it needs.
//   node bench/web_compare.mjs SITE GRIDLARK_GEN DATA [--count=K] [--runs=R] [--openings=O]

import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

const [site, genPath, data, ...rest] = process.argv.slice(2);
const option = (name, fallback) => Number(rest.find((arg) => arg.startsWith(`--${name}=`))?.split('=')[1] ?? fallback);
const COUNT = option('count', 200);
const RUNS = option('runs', 5);
const OPENINGS = option('openings', 5);
const FIRST = 1000;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const require = createRequire(path.join(process.cwd(), 'tests/web/package.json'));

// --- Generation ---------------------------------------------------------------------------
const createGridlark = require(path.join(site, 'gridlark.js'));
const M = await createGridlark({
  locateFile: (name) => path.join(site, name),
  wasmBinary: readFileSync(path.join(site, 'gridlark.wasm')),
});
const results = {};
for (const language of ['en', 'fr']) {
  const native = () => execFileSync(genPath, ['--data', data, '--number', String(FIRST), '--count', String(COUNT),
    '--lang', language]).toString('latin1');
  if (M.WebGame.numberedPuzzles(FIRST, COUNT, language) !== native()) {
    console.error(`web_compare: the module's ${language} puzzles differ from gridlark-gen's`);
    process.exit(1);
  }
  const wasmTimes = [];
  const nativeTimes = [];
  for (let run = 0; run < RUNS; ++run) {
    let start = performance.now();
    M.WebGame.numberedPuzzles(FIRST, COUNT, language);
    wasmTimes.push(performance.now() - start);
    start = performance.now();
    native();
    nativeTimes.push(performance.now() - start);
  }
  results[language] = { wasm: median(wasmTimes), native: median(nativeTimes) };
}
console.log(`generation: puzzles ${FIRST} to ${FIRST + COUNT - 1}, median of ${RUNS} runs`);
for (const [language, { wasm, native }] of Object.entries(results)) {
  console.log(`  ${language}: module ${wasm.toFixed(1)} ms (${(wasm / COUNT).toFixed(2)} ms a puzzle), ` +
    `native gridlark-gen ${native.toFixed(1)} ms (its start included), ratio ${(wasm / native).toFixed(2)}`);
}

// --- The page ------------------------------------------------------------------------------
const served = readdirSync(site).reduce((sum, name) => sum + statSync(path.join(site, name)).size, 0);
console.log(`site as served: ${served} bytes (${(served / 1024 / 1024).toFixed(2)} MiB), every file in ${site}`);

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
  try {
    const body = readFileSync(path.join(site, path.normalize(name)));
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));
const browser = await puppeteer.launch({
  executablePath: process.env.GRIDLARK_CHROMIUM || '/usr/bin/chromium', headless: true, args: ['--no-sandbox'],
});
for (const [what, fragment] of [['a first visit, the puzzle of the day', ''], ['a link to a number', '#48213-en']]) {
  const times = [];
  for (let opening = 0; opening < OPENINGS; ++opening) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(base + fragment);
    await page.waitForSelector('body[data-ready]', { timeout: 30000 });
    times.push(await page.evaluate(() => performance.getEntriesByName('gridlark-playable')[0].startTime));
    await context.close();
  }
  console.log(`first puzzle playable, ${what}: median ${median(times).toFixed(0)} ms after the page was asked for ` +
    `(${times.map((t) => t.toFixed(0)).join(', ')})`);
}
await browser.close();
server.close();

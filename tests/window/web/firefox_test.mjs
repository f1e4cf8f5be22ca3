// The page in Firefox ESR (Gecko), headless, driven through WebDriver BiDi by puppeteer-core: real
// clicks and keys, opened as a file and from a local web server.
//   node firefox_test.mjs SITE_FOLDER CATALOGUE_HEADER AXE_SCRIPT
import assert from 'node:assert/strict';
import { readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, fixedTexts, axeScript] = process.argv.slice(2);

// The program's tables, as the program's own tool printed them, and the text each painter's
// choice shows.
const tables = JSON.parse(readFileSync(fixedTexts, 'utf8'));
const painters = tables.painters;
const paintings = tables.paintings.map(({ title, painter }) => [title, painter]);
assert.equal(painters.length, 16);
assert.equal(paintings.length, 70);
const resultText = (painter) => ['Избран художник: ' + painters[painter], 'Картини:',
  ...paintings.filter(([, number]) => number === painter).map(([title]) => title)]
  .map((line) => line + '\n').join('');
const lastPainting = (painter) => paintings.map(([, n]) => n).lastIndexOf(painter);

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  try {
    const body = readFileSync(join(site, path === '/' ? 'index.html' : path));
    response.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

const profile = mkdtempSync(join(tmpdir(), 'kartini-firefox-'));
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile,
  extraPrefsFirefox: { 'intl.accept_languages': 'bg' },
});

const state = (page) => page.evaluate(() => ({
  text: document.querySelector('textarea:not([hidden])').value,
  selected: document.querySelector('select:not([hidden])').selectedIndex,
  chosen: [...document.querySelectorAll('input[type=radio]')].findIndex((b) => b.checked),
  focused: document.activeElement.type === 'radio' ? 'Option1(' + document.activeElement.value + ')'
    : document.activeElement.tagName,
}));

async function check(address) {
  const page = await browser.newPage();
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.kartini === 'ready');
  // The page gives the text box the focus (autofocus) when it renders.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  assert.equal(await page.title(), 'www.example.org Изобразително изкуство - картини');
  const start = await state(page);
  assert.ok(start.text.startsWith('Да се реализира проект'));
  assert.deepEqual([start.selected, start.chosen, start.focused], [-1, -1, 'TEXTAREA']);

  // The accessibility audit, as Gecko lays the page out and names its controls.
  await page.addScriptTag({ content: readFileSync(axeScript, 'utf8') });
  const violations = await page.evaluate(async () => (await axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(violations, []);

  const boxes = await page.$$('.kartini-option');
  for (let painter = 0; painter < 16; ++painter) {
    await boxes[painter].click();
    const now = await state(page);
    assert.equal(now.text, resultText(painter), `painter ${painter}`);
    assert.equal(now.selected, lastPainting(painter), `painter ${painter}`);
    assert.equal(now.chosen, painter);
  }

  // Keyboard: into the list, down one title; back into the group, round from the last painter.
  await page.keyboard.press('Tab');
  assert.equal((await state(page)).focused, 'SELECT');
  await page.keyboard.press('Home');
  let now = await state(page);
  assert.deepEqual([now.selected, now.chosen, now.text], [0, paintings[0][1], resultText(paintings[0][1])]);
  await page.keyboard.press('ArrowDown');
  now = await state(page);
  assert.deepEqual([now.selected, now.text], [1, resultText(paintings[1][1])]);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal((await state(page)).focused, `Option1(${paintings[1][1]})`);
  await page.keyboard.press('ArrowDown');  // from Франсиско Гоя, the last, round to the first
  now = await state(page);
  assert.deepEqual([now.chosen, now.text, now.selected], [0, resultText(0), lastPainting(0)]);
  await page.close();
}

let failed = false;
try {
  await check(`file://${site}/index.html`);
  console.log('ok: opened as a file');
  await check(`http://127.0.0.1:${server.address().port}/index.html`);
  console.log('ok: from a web server');
} catch (error) {
  console.error(error);
  failed = true;
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

// The list's selection on the screen of headless Firefox ESR, for quiet_selection_test.py to
// measure: after a click on a painter (the list unfocused, its selected title shown "quietly"),
// pictures of the selected title and of the unselected one above it, and after Tab into the list
// the selected title again. Prints them as JSON, each a base64 PNG.
//   node firefox_selection.mjs SITE_FOLDER PAINTER TITLE_POSITION light|dark
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, painter, position, scheme] = process.argv.slice(2);
const profile = mkdtempSync(join(tmpdir(), 'kartini-firefox-'));
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile,
  // The scheme the page is shown in: 0 dark, 1 light.
  extraPrefsFirefox: { 'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1 },
});
try {
  const page = await browser.newPage();
  await page.goto(`file://${site}/index.html`);
  await page.waitForFunction(() => document.documentElement.dataset.kartini === 'ready');
  const middle = (selector, at) => page.evaluate((what, index) => {
    const element = what === 'painter' ? document.querySelectorAll('.kartini-option')[index]
      : document.querySelector('select:not([hidden])').options[index];
    element.scrollIntoView({ block: 'nearest' });
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector, at);
  const shot = async (at) => {
    const clip = await page.evaluate((index) => {
      const r = document.querySelector('select:not([hidden])').options[index]
        .getBoundingClientRect();
      return { x: r.left + 1, y: r.top + 1, width: r.width - 2, height: r.height - 2 };
    }, at);
    // Two frames: what changed, painted.
    await page.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(done))));
    return page.screenshot({ clip, encoding: 'base64' });
  };
  const { x, y } = await middle('painter', Number(painter));
  await page.mouse.click(x, y);
  const state = () => page.evaluate(() => {
    const list = document.querySelector('select:not([hidden])');
    return [document.activeElement.tagName, list.selectedIndex];
  });
  const quietState = await state();
  const quiet = await shot(Number(position));
  const beside = await shot(Number(position) - 1);
  await page.keyboard.press('Tab');
  const focusedState = await state();
  const focused = await shot(Number(position));
  console.log(JSON.stringify({ quietState, focusedState, quiet, beside, focused }));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}

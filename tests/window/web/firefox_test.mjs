// The page in Firefox ESR (Gecko), headless, driven through WebDriver BiDi by puppeteer-core with
// real clicks and keys: every case of the table every window runs
// (tests/support/window_cases.json), each on a newly loaded page, and the page opened as a file
// and from a local web server, under its Content-Security-Policy and after Back and Forward.
//   node firefox_test.mjs SITE_FOLDER WINDOW_CASES_MODULE PAGE_DIFFERENCES AXE_SCRIPT
import assert from 'node:assert/strict';
import { readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serveSite } from './site_server.mjs';

const [site, windowCasesModule, differencesFile, axeScript] = process.argv.slice(2);

// The cases, and the texts they expect, written by hand (this script runs from the build's
// folder, beside the npm packages, so the reader is named on the command line).
const cases = await import(pathToFileURL(windowCasesModule));
const { PAINTINGS, TITLES, CASES, ASSIGNMENT_STATEMENT_LINES, linesOf, resultLines } = cases;
const lastTitle = (painter) => PAINTINGS.filter(([, number]) => number === painter).at(-1)[0];
const PATIENCE = 10000; // how long a step may take to show, in milliseconds

// The case as the page runs it in Firefox: without the fields page_differences.json (beside this
// script in the source tree) leaves unchecked here, each for a reason it gives.
const differences = JSON.parse(readFileSync(differencesFile, 'utf8')).unchecked;
function asThePageRunsIt(testCase) {
  const unchecked = new Set(differences
    .filter((item) => item.case === testCase.name && item.browsers.includes('firefox'))
    .map((item) => `${item.step} ${item.field}`));
  return { ...testCase, steps: testCase.steps.map((step, at) => ({ ...step,
    expect: Object.fromEntries(Object.entries(step.expect)
      .filter(([field]) => !unchecked.has(`${at + 1} ${field}`))) })) };
}

const server = await serveSite(site);

const profile = mkdtempSync(join(tmpdir(), 'kartini-firefox-'));
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile,
  extraPrefsFirefox: { 'intl.accept_languages': 'bg' },
});

// What the page shows, as the table of cases names it: the focused control by its name in the
// window table ("Text1(0)", "Option1(k)", "List1(0)"; its tag for anything else), the chosen
// painter, the selected title and the text box's text.
const pageState = (page) => page.evaluate(() => {
  const named = (element) => {
    if (element && element.type === 'radio') {
      return `Option1(${[...document.querySelectorAll('input[type=radio]')].indexOf(element)})`;
    }
    const kind = element && [...element.classList].find((name) => name.startsWith('kartini-'));
    return kind ? `${kind.slice('kartini-'.length)}(${
      [...document.getElementsByClassName(kind)].indexOf(element)})` : element && element.tagName;
  };
  const list = document.querySelector('select:not([hidden])');
  const chosen = [...document.querySelectorAll('input[type=radio]')].findIndex((b) => b.checked);
  return {
    focus: named(document.activeElement),
    chosen: chosen < 0 ? null : chosen,
    selected: list.selectedIndex < 0 ? null : list.options[list.selectedIndex].text,
    text: document.querySelector('textarea:not([hidden])').value,
  };
});

// The text box's name as Gecko's accessibility engine computes it for screen readers. WebDriver
// BiDi gives no name to read, only a search of the accessibility tree by role and name: the box
// is looked for under each name the table gives it, and the one it is found under is its name.
const BOX_NAMES = [...new Set(CASES.flatMap((c) => c.steps.map((s) => s.expect.box_name))
  .filter((name) => name !== undefined))];
async function boxName(page) {
  for (const name of BOX_NAMES) {
    const found = await page.mainFrame().browsingContext.locateNodes(
      { type: 'accessibility', value: { role: 'textbox', name } });
    if (found.length > 0) return name;
  }
  return 'none of ' + BOX_NAMES.join(', ');
}

// A real left click in the middle of a painter's button (the box with its mark and caption,
// where a user clicks) or of a title in the list, once it is scrolled into view as a user would.
async function clickAtMiddle(page, what, place) {
  const { x, y } = await page.evaluate((kind, at) => {
    const element = kind === 'painter' ? document.querySelectorAll('.kartini-option')[at]
      : document.querySelector('select:not([hidden])').options[at];
    element.scrollIntoView({ block: 'nearest' });
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, what, place);
  await page.mouse.click(x, y);
}

// xdotool's key names, as the table writes them, for puppeteer.
const KEYS = { Tab: 'Tab', space: ' ', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
  Right: 'ArrowRight', Home: 'Home', End: 'End' };
const MODIFIERS = { shift: 'Shift', ctrl: 'Control', alt: 'Alt' };

// The page as cases.run() drives a window.
const pageWindow = (page) => ({
  async press(names) {
    for (const name of names) {
      const parts = name.split('+');
      const key = KEYS[parts.pop()];
      assert.ok(key, `no key for ${name}`);
      for (const modifier of parts) await page.keyboard.down(MODIFIERS[modifier]);
      await page.keyboard.press(key);
      for (const modifier of parts.reverse()) await page.keyboard.up(MODIFIERS[modifier]);
    }
  },
  clickPainter: (painter) => clickAtMiddle(page, 'painter', painter),
  clickTitle: (title) => clickAtMiddle(page, 'title', TITLES.indexOf(title)),
  // The box's name, slow to find, only where the step checks it.
  state: async (expect = { box_name: undefined }) => ({ ...(await pageState(page)),
    ...('box_name' in expect ? { box_name: await boxName(page) } : {}) }),
});

// The page in a tab of its own: a tab that a case has left with the keyboard in the browser's own
// controls (Tab from the list) gives the next page's keys to them.
// With `listen`, a listener for the reports of the page's Content-Security-Policy is installed
// before the page's first script; it keeps them in kartiniViolations.
async function openPage(address, { listen = false } = {}) {
  const page = await browser.newPage();
  if (listen) {
    await page.evaluateOnNewDocument(() => {
      window.kartiniViolations = [];
      document.addEventListener('securitypolicyviolation', (event) => kartiniViolations.push(
        `${event.effectiveDirective} ${event.blockedURI}`));
    });
  }
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.kartini === 'ready');
  // The page gives the text box the focus (autofocus) when it renders.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  return page;
}

async function runCase(testCase) {
  const page = await openPage(`file://${site}/index.html`);
  try {
    await cases.run(asThePageRunsIt(testCase), pageWindow(page), cases.settleWithin(PATIENCE));
  } finally {
    await page.close();
  }
}

// What the window shows at the start, the keys in the group and the list, and the clicks on three
// painters and three titles are the table's; here the page's title, the audit and every painter.
async function check(address) {
  const page = await openPage(address, { listen: true });
  assert.equal(await page.title(), 'www.example.org Изобразително изкуство - картини');

  // The accessibility audit, as Gecko lays the page out and names its controls.
  // Evaluated as the browser's own script: the page's policy would refuse it as an inline script.
  await page.evaluate(readFileSync(axeScript, 'utf8'));
  const violations = await page.evaluate(async () => (await axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(violations, []);

  for (let painter = 0; painter < 16; ++painter) {
    await clickAtMiddle(page, 'painter', painter);
    const now = await pageState(page);
    assert.deepEqual(linesOf(now.text), resultLines(painter), `painter ${painter}`);
    assert.equal(now.selected, lastTitle(painter), `painter ${painter}`);
    assert.equal(now.chosen, painter);
  }
  // Everything above ran under the page's policy, which refused nothing; it refuses a script and
  // a style attribute that anyone but the page's own script adds.
  if (address.startsWith('http')) {
    await page.evaluate(() => navigator.serviceWorker.ready);
  }
  assert.deepEqual(await page.evaluate(() => kartiniViolations), []);
  assert.deepEqual(await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.kartiniInjected = true;';
    document.body.append(script);
    const element = document.createElement('div');
    element.setAttribute('style', 'width: 77px');
    document.body.append(element);
    const applied = getComputedStyle(element).width === '77px';
    element.remove();
    return [window.kartiniInjected === true, applied];
  }), [false, false]);
  assert.deepEqual((await page.evaluate(() => kartiniViolations)).map((v) => v.split(' ')[0])
    .sort(), ['script-src-elem', 'style-src-attr']);
  await page.close();
}

// On a screen as narrow as a phone's or a browser at 400 % zoom (320 CSS pixels), one column:
// every painter and title a target of 44 x 44 pixels or more, none overlapping, text of 16 pixels
// or more, no title cut, no sideways scrolling; after a tap the result whole and in view.
async function narrowScreen() {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 320, height: 560 });
    await page.goto(`file://${site}/index.html`);
    await page.waitForFunction(() => document.documentElement.dataset.kartini === 'ready');
    const problems = await page.evaluate(() => {
      const found = [];
      const root = document.documentElement;
      if (root.scrollWidth > root.clientWidth) found.push(`scrolls sideways: ${root.scrollWidth}`);
      const list = document.querySelector('select:not([hidden])');
      for (const [kind, targets] of [['painter', document.querySelectorAll('.kartini-option')],
        ['title', list.options]]) {
        const boxes = [...targets].map((e) => [e.textContent, e.getBoundingClientRect()]);
        for (const [at, [name, r]] of boxes.entries()) {
          if (r.width < 44 || r.height < 44) {
            found.push(`${kind} ${name}: ${r.width} x ${r.height}`);
          }
          for (const [other, o] of boxes.slice(at + 1)) {
            if (r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom) {
              found.push(`${kind} ${name} overlaps ${other}`);
            }
          }
        }
      }
      for (const option of list.options) {
        if (option.scrollWidth > option.clientWidth + 1) found.push(`cut: ${option.textContent}`);
      }
      for (const text of document.querySelectorAll(
        '.kartini-option span, option, textarea, h1, label, legend')) {
        const size = parseFloat(getComputedStyle(text).fontSize);
        if (size < 16) found.push(`${text.tagName} ${text.textContent.slice(0, 20)}: ${size}px`);
      }
      return found;
    });
    assert.deepEqual(problems, []);
    const resultInView = () => page.evaluate(() => {
      const box = document.querySelector('textarea:not([hidden])');
      const r = box.getBoundingClientRect();
      return [box.scrollHeight <= box.clientHeight + 1, r.top >= -0.5,
        r.top + 2 * parseFloat(getComputedStyle(box).lineHeight) <= innerHeight];
    });
    for (const [what, place, painter] of [['painter', 15, 15],
      ['title', TITLES.length - 1, PAINTINGS.at(-1)[1]]]) {
      await clickAtMiddle(page, what, place);
      await page.waitForFunction((p) => document.querySelectorAll('input[type=radio]')[p].checked,
        {}, painter);
      assert.deepEqual(linesOf((await pageState(page)).text), resultLines(painter));
      assert.deepEqual(await resultInView(), [true, true, true], `after a tap on a ${what}`);
    }
  } finally {
    await page.close();
  }
}

// The text box entered by Shift+Tab after Goya's choice, longer than the box, shows its first
// line; scrolled by the user, it is entered again where the user left it.
async function textBoxEntered() {
  const page = await openPage(`file://${site}/index.html`);
  try {
    const scrollTop = () => page.evaluate(() => document.querySelector('textarea').scrollTop);
    const afterAFrame = () => page.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    const shiftTab = async () => {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      await afterAFrame();
    };
    await clickAtMiddle(page, 'painter', 15);
    await shiftTab();
    assert.equal((await pageState(page)).focus, 'Text1(0)');
    assert.equal(await scrollTop(), 0);
    const box = await page.$('textarea');
    const { x, y, width, height } = await box.boundingBox();
    await page.mouse.move(x + width / 2, y + height / 2);
    await page.mouse.wheel({ deltaY: 30 });
    await page.waitForFunction(() => document.querySelector('textarea').scrollTop > 0);
    await afterAFrame();
    const scrolled = await scrollTop();
    await page.keyboard.press('Tab');
    await shiftTab();
    assert.equal((await pageState(page)).focus, 'Text1(0)');
    assert.equal(await scrollTop(), scrolled);
  } finally {
    await page.close();
  }
}

// What does not belong together in the page's state: nothing for the start state or for a
// painter beside its own result and one of its own titles selected.
function wholeStateProblems(state) {
  const lines = linesOf(state.text);
  if (state.chosen === null) {
    return state.selected === null &&
      JSON.stringify(lines) === JSON.stringify(ASSIGNMENT_STATEMENT_LINES)
      ? [] : [`the start state, not ${JSON.stringify(state)}`];
  }
  const problems = [];
  if (JSON.stringify(lines) !== JSON.stringify(resultLines(state.chosen))) {
    problems.push(`painter ${state.chosen} beside the text ${lines[0]}`);
  }
  if (!PAINTINGS.some(([title, number]) => title === state.selected && number === state.chosen)) {
    problems.push(`painter ${state.chosen} beside the title ${state.selected}`);
  }
  return problems;
}

// Back, Forward and reload after a choice: the choice with its own result, or the start state.
async function history(base) {
  const page = await browser.newPage();
  // Puppeteer's own Back and reload wait for a load that, after a page from the back-forward
  // cache, Firefox does not report to it.
  const travel = async (steps, to) => {
    await page.evaluate((by) => setTimeout(() => history.go(by)), steps);
    await page.waitForFunction((name) => location.pathname.endsWith(name) &&
      document.readyState === 'complete', {}, to);
  };
  const whole = async (what) => {
    await page.waitForFunction(() => document.documentElement.dataset.kartini === 'ready');
    assert.deepEqual(wholeStateProblems(await pageState(page)), [], what);
  };
  const choose = async (painter, title) => {
    await clickAtMiddle(page, 'painter', painter);
    if (title !== undefined) await clickAtMiddle(page, 'title', TITLES.indexOf(title));
    assert.deepEqual(wholeStateProblems(await pageState(page)), []);
  };
  try {
    await page.goto(`${base}icon.svg`);
    await page.goto(`${base}index.html`);
    await whole('the page opened');
    await choose(9, PAINTINGS.find(([, number]) => number === 9)[0]);
    await page.goto(`${base}icon-192.png`);
    await travel(-1, 'index.html');
    await whole('Back to the page');
    await choose(2);
    await travel(-1, 'icon.svg');
    await travel(1, 'index.html');
    await whole('Forward to the page');
    await choose(12);
    // Reloaded by the page itself, for the same reason: the document before is marked.
    await page.evaluate(() => { window.kartiniOld = true; setTimeout(() => location.reload()); });
    await page.waitForFunction(() => !window.kartiniOld && document.readyState === 'complete');
    await whole('the page reloaded');
  } finally {
    await page.close();
  }
}

const checks = [
  ...CASES.map((testCase) => [`case ${testCase.name}`, () => runCase(testCase)]),
  ['opened as a file', () => check(`file://${site}/index.html`)],
  ['from a web server', () => check(`http://127.0.0.1:${server.address().port}/index.html`)],
  ['a narrow screen', narrowScreen],
  ['the text box entered by the keyboard', textBoxEntered],
  ['Back, Forward and reload, as a file', () => history(`file://${site}/`)],
  ['Back, Forward and reload, from a web server',
    () => history(`http://127.0.0.1:${server.address().port}/`)],
];
let failed = 0;
try {
  for (const [name, body] of checks) {
    try {
      await body();
      console.log(`ok: ${name}`);
    } catch (error) {
      console.error(`FAILED: ${name}:`, error);
      ++failed;
    }
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${checks.length - failed} of ${checks.length} passed`);
process.exit(failed > 0 ? 1 : 0);

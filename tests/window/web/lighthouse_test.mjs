// Lighthouse 12 on Debian's Chromium against the site on a local web server, with the mobile and
// the desktop preset, three runs each: accessibility, best practices and SEO at 100 in every run
// (on the desktop, where the window keeps the table's 16 px rows, the target-size audit alone may
// fail), and performance at 95 or more, the median of the three. Prints every score.
//   node lighthouse_test.mjs SITE_FOLDER
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';
import { serveSite } from './site_server.mjs';

const [site] = process.argv.slice(2);
const RUNS = 3;
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];

const server = await serveSite(site);
const address = `http://127.0.0.1:${server.address().port}/index.html`;

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--lang=bg'],
});
const port = Number(new URL(browser.wsEndpoint()).port);

// Each audit of a category that counts towards its score and did not pass.
const failing = (result, category) => result.categories[category].auditRefs
  .filter((ref) => ref.weight > 0 && result.audits[ref.id].score !== null &&
    result.audits[ref.id].score < 1)
  .map((ref) => ref.id);

const problems = [];
try {
  for (const [preset, config, mayFail] of [['mobile', undefined, []],
    ['desktop', desktopConfig, ['target-size']]]) {
    const performance = [];
    for (let run = 1; run <= RUNS; ++run) {
      const { lhr } = await lighthouse(address, { port, output: 'json', logLevel: 'error',
        onlyCategories: CATEGORIES }, config);
      if (lhr.runtimeError) problems.push(`${preset} ${run}: ${lhr.runtimeError.message}`);
      const scores = Object.fromEntries(CATEGORIES.map((category) =>
        [category, Math.round(lhr.categories[category].score * 100)]));
      console.log(`${preset}, run ${run}: ${JSON.stringify(scores)}`);
      performance.push(scores.performance);
      for (const category of CATEGORIES.slice(1)) {
        const failed = failing(lhr, category);
        const allowed = failed.filter((id) => mayFail.includes(id));
        if (failed.length > 0) {
          console.log(`  ${category} fails: ${failed.join(', ')}`);
        }
        if (failed.length > allowed.length || (allowed.length === 0 && scores[category] < 100)) {
          problems.push(`${preset} ${run}: ${category} ${scores[category]} (${failed})`);
        }
      }
    }
    const median = performance.sort((a, b) => a - b)[Math.floor(RUNS / 2)];
    console.log(`${preset}: performance, the median of ${RUNS}: ${median}`);
    if (median < 95) problems.push(`${preset}: performance ${median}, the median of ${RUNS}`);
  }
} finally {
  await browser.close();
  server.close();
}
for (const problem of problems) console.error(`FAILED: ${problem}`);
process.exit(problems.length > 0 ? 1 : 0);

#!/usr/bin/python3
"""What the web edition costs, in headless Chromium: the bytes the page loads (plain and
compressed), its load to interactive against the floor, and a click to the written text.

The floor is the same page made static: its document as it stands once the window answers (the
same controls, texts, styles and stylesheet) with every script taken out, so no WebAssembly and no
logic. Both are opened from files, in turn (each first in every other round), in one browser. Each
load is timed from the start of the navigation to the moment it is interactive: for the static
copy the end of DOMContentLoaded; for kartini, whose page has the window in it before its script
runs, the later of the end of DOMContentLoaded and the moment a click first gives the written
text, that is, when the page marks itself ready, its listeners attached and its logic started
(seen by an observer that the bench puts into every page before the page's own scripts).
    web_page_costs.py SITE_FOLDER [RUNS]"""

import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'window', 'web'))
import browsers  # noqa: E402
from browsers import window_cases  # noqa: E402  (the painters and titles, written by hand)

# Put into every page before its own scripts: the moment the page marks itself ready, which it does
# once its listeners are attached; the observer is told as soon as the script that did it returns.
READY_WATCH = '''
    new MutationObserver((changes, observer) => {
      if (document.documentElement.dataset.kartini === 'ready') {
        window.kartiniReadyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-kartini']});'''

# Once the page has painted, loaded and (kartini's) marked itself ready.
LOAD_TIME = '''
    const done = arguments[arguments.length - 1];
    const painted = () => performance.getEntriesByName('first-contentful-paint')[0];
    const loaded = () => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd;
    const kartini = arguments[0];
    const answer = () => painted() && loaded() > 0 && (!kartini || window.kartiniReadyAt)
        ? done([painted().startTime, loaded(), window.kartiniReadyAt || null,
                document.documentElement.dataset.kartini || 'static'])
        : setTimeout(answer, 10);
    answer();'''

# Painter clicks and title choices as the page delivers them, each from a page laid out as after a
# frame, to the text written, and to that text laid out; summed over many, as one alone is below
# the resolution of the browser's clock.
CLICKS = '''
    const radios = [...document.querySelectorAll('input[type=radio]')];
    const list = document.querySelector('select:not([hidden])');
    const text = document.querySelector('textarea:not([hidden])');
    const [rounds, painters, titles] = arguments;
    const painter = () => radios[painters[this.i % 2]].click();
    const title = () => {
      list.selectedIndex = titles[this.i % 2];
      list.dispatchEvent(new Event('change', {bubbles: true}));
    };
    const results = [];
    for (const choose of [painter, title]) {
      let written = 0, laidOut = 0;
      for (this.i = 0; this.i < rounds; ++this.i) {
        document.body.getBoundingClientRect();
        const start = performance.now();
        choose();
        written += performance.now() - start;
        text.getBoundingClientRect();
        laidOut += performance.now() - start;
      }
      results.push(written / rounds, laidOut / rounds, text.value.split('\\n')[0]);
    }
    return results;'''


def main():
    site = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    with browsers.chromium() as driver:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': READY_WATCH})
        browsers.open_page(driver, f'file://{site}/index.html')
        loaded = driver.execute_script(
            'return [location.href, ...[...document.querySelectorAll("script[src], link[href]")]'
            '.map((e) => e.src || e.href)]')
        static = driver.execute_script(
            'const copy = document.documentElement.cloneNode(true);'
            'copy.querySelectorAll("script").forEach((s) => s.remove());'
            'delete copy.dataset.kartini;'
            'return "<!DOCTYPE html>\\n" + copy.outerHTML')

        print('page weight: everything the page loads, opened as a file')
        plain = packed = 0
        for address in loaded:
            path = address.removeprefix('file://')
            data = open(path, 'rb').read()
            size, small = len(data), len(gzip.compress(data, 9))
            plain, packed = plain + size, packed + small
            print(f'  {os.path.basename(path):24} {size / 1000:7.1f} kB  {small / 1000:6.1f} kB gzip')
        print(f'  {"total":24} {plain / 1000:7.1f} kB  {packed / 1000:6.1f} kB gzip'
              '  (goal: at most 120 kB, 50 kB gzip)')

        with tempfile.NamedTemporaryFile('w', suffix='.html', dir=site, encoding='utf-8',
                                         delete=False) as floor:
            floor.write(static)
        try:
            times = {'kartini': [], 'static': []}
            paints = {'kartini': [], 'static': []}
            loads = {'kartini': [], 'static': []}
            pair = [('kartini', 'index.html'), ('static', os.path.basename(floor.name))]
            for run in range(runs + 1):
                # Each page goes first in every other round: of two copies of one page loaded in
                # turn, the first of each round measured about 1 ms slower than the second.
                for name, page in pair if run % 2 == 0 else reversed(pair):
                    driver.get('about:blank')
                    driver.get(f'file://{site}/{page}')
                    painted, loaded, ready, state = driver.execute_async_script(
                        LOAD_TIME, name == 'kartini')
                    if (state == 'ready') != (name == 'kartini'):
                        raise SystemExit(f'{name}: the page says "{state}"')
                    if run > 0:  # the first of each warms the browser and the disk cache
                        times[name].append(max(loaded, ready or 0))
                        loads[name].append(loaded)
                        paints[name].append(painted)
        finally:
            os.unlink(floor.name)
        for what, figures in (('load to interactive (a click gives the text)', times),
                              ('load to DOMContentLoaded ended', loads),
                              ('load to first contentful paint', paints)):
            ours, base = (statistics.median(figures[name]) for name in ('kartini', 'static'))
            print(f'{what}, median of {runs} each, in turn: kartini {ours:.1f} ms, '
                  f'static copy {base:.1f} ms, {ours / base:.2f} x  (goal: at most 1.3 x)')

        browsers.open_page(driver, f'file://{site}/index.html')
        rounds = 2000
        # Each round ends on the second of each pair: Леонардо да Винчи's, then Франсиско Гоя's.
        painters = [window_cases.PAINTERS.index(name)
                    for name in ('Франсиско Гоя', 'Леонардо да Винчи')]
        titles = [window_cases.TITLES.index(title)
                  for title in ('Мона Лиза', 'Семейството на Карлос IV')]
        (painter, painter_laid_out, first,
         title, title_laid_out, second) = driver.execute_script(CLICKS, rounds, painters, titles)
        last_painter = window_cases.PAINTINGS[titles[1]][1]
        assert (first, second) == (window_cases.result_lines(painters[1])[0],
                                   window_cases.result_lines(last_painter)[0]), (first, second)
        print(f'click to text written, mean of {rounds}: painter {painter * 1000:.0f} us, '
              f'title {title * 1000:.0f} us  (goal: under 1 ms)')
        print(f'click to text laid out: painter {painter_laid_out * 1000:.0f} us, '
              f'title {title_laid_out * 1000:.0f} us')


if __name__ == '__main__':
    main()

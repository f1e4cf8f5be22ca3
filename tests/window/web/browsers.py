"""The browsers the web edition is tested in, started from Debian's packages with nothing fetched:
headless Chromium through chromedriver, WebKitGTK's MiniBrowser through WebKitWebDriver on a
private Xvfb, and a local web server for the pages that must come over HTTP. Each is stopped when
its `with` block ends, whatever happens in it. And what the Python tests of the page share: the
page's state as a user sees it, real keys and clicks, the page as the table of cases every window
runs (tests/support/window_cases.json) drives a window, the accessibility audit, and the contrast
between two of the page's colours. The texts the tests expect come from that table, written by
hand, never from the program."""

import contextlib
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
import window_cases  # noqa: E402  (the cases every window runs, and the texts they expect)

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver'
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# What the page may take to come up, and any awaited change in it: generous, as a busy machine is
# slow; a wait ends as soon as its condition holds.
PATIENCE = 30


@contextlib.contextmanager
def chromium(width=800, height=600, arguments=(), net_log=None):
    """Headless Chromium that talks to no one, with a profile of its own; `arguments` adds to its
    command line; with net_log, it writes every request, name lookup and connection it makes to
    that file, complete once it has quit."""
    profile = tempfile.mkdtemp(prefix='kartini-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                     '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', '--lang=bg', f'--user-data-dir={profile}',
                     f'--window-size={width},{height}', *arguments):
        options.add_argument(argument)
    if net_log:
        options.add_argument(f'--log-net-log={net_log}')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(options=options, service=ChromeService(CHROMEDRIVER))
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def xvfb():
    """A private X server on a display no one uses; DISPLAY names it inside the block."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten',
         'tcp'], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError('Xvfb did not start')
        previous = os.environ.get('DISPLAY')
        os.environ['DISPLAY'] = f':{number}'
        try:
            yield os.environ['DISPLAY']
        finally:
            if previous is None:
                os.environ.pop('DISPLAY', None)
            else:
                os.environ['DISPLAY'] = previous
    finally:
        server.terminate()
        server.wait(timeout=PATIENCE)


@contextlib.contextmanager
def webkit():
    """WebKitGTK's MiniBrowser, driven by WebKitWebDriver, on a private X server."""
    from selenium.webdriver.webkitgtk.options import Options
    runtime = tempfile.mkdtemp(prefix='kartini-webkit-')
    os.environ.setdefault('XDG_RUNTIME_DIR', runtime)
    with xvfb():
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument('--automation')
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options,
                                     service_log_path=os.devnull)
        try:
            yield driver
        finally:
            driver.quit()
            shutil.rmtree(runtime, ignore_errors=True)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def web_server(folder):
    """The folder served over HTTP on 127.0.0.1 at a free port; gives the base address."""
    def handler(*args, **kwargs):
        return _QuietHandler(*args, directory=folder, **kwargs)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}/'
    finally:
        server.shutdown()
        server.server_close()


def wait_until(condition, what, patience=PATIENCE):
    """Waits until condition() gives something true, and gives it."""
    deadline = time.monotonic() + patience
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'waited {patience} s for {what}')
        time.sleep(0.02)


# Resolves once the page has been rendered after this moment: the page gives the focus it asks for
# (autofocus) when it renders.
AFTER_A_FRAME = '''
    const done = arguments[arguments.length - 1];
    requestAnimationFrame(() => setTimeout(done));'''


def open_page(driver, address):
    """Opens the page and waits until its window answers and the page has been shown."""
    driver.get(address)
    wait_until(lambda: driver.execute_script(
        'return document.documentElement.dataset.kartini === "ready"'), 'the page to be ready')
    driver.set_script_timeout(PATIENCE)
    driver.execute_async_script(AFTER_A_FRAME)


TITLE = 'www.example.org Изобразително изкуство - картини'


def last_title(painter):
    """The painter's last title in the list, which a choice of the painter selects."""
    return [title for title, number in window_cases.PAINTINGS if number == painter][-1]


def painter_of(title):
    return dict(window_cases.PAINTINGS)[title]


# What the page shows, as the table of cases names it: the control with the keyboard focus by its
# name in the window table ("Text1(0)", "Option1(k)", "List1(0)"; its tag for anything else), the
# chosen painter (its button's place in the group, or null), the selected title (or null) and the
# text box's text.
STATE = '''
    const named = (element) => {
      if (element && element.type === 'radio') {
        return 'Option1(' + [...document.querySelectorAll('input[type=radio]')].indexOf(element) +
               ')';
      }
      const kind = element && [...element.classList].find((name) => name.startsWith('kartini-'));
      return kind ? kind.slice('kartini-'.length) + '(' +
                    [...document.getElementsByClassName(kind)].indexOf(element) + ')'
                  : element && element.tagName;
    };
    const list = document.querySelector('select:not([hidden])');
    const chosen = [...document.querySelectorAll('input[type=radio]')].findIndex((b) => b.checked);
    return {focus: named(document.activeElement), chosen: chosen < 0 ? null : chosen,
            selected: list.selectedIndex < 0 ? null : list.options[list.selectedIndex].text,
            text: document.querySelector('textarea:not([hidden])').value};'''


def page_state(driver):
    """The page's state as window_cases.mismatches() takes it, less the text box's name."""
    return driver.execute_script(STATE)


# xdotool's key names, as the table of cases writes them, for WebDriver.
KEYS = {'Tab': Keys.TAB, 'space': Keys.SPACE, 'Up': Keys.ARROW_UP, 'Down': Keys.ARROW_DOWN,
        'Left': Keys.ARROW_LEFT, 'Right': Keys.ARROW_RIGHT, 'Home': Keys.HOME, 'End': Keys.END}
MODIFIERS = {'shift': Keys.SHIFT, 'ctrl': Keys.CONTROL, 'alt': Keys.ALT}


def press(driver, *keys):
    """Presses the keys, one after another, as a user does: WebDriver's own keys or text."""
    ActionChains(driver, duration=0).send_keys(*keys).perform()


def press_named(driver, names):
    """Presses keys by xdotool's names ("Tab", "shift+Tab", "space", "Up"), one after another,
    each modifier held down around its key."""
    chain = ActionChains(driver, duration=0)
    for name in names:
        *modifiers, key = name.split('+')
        for modifier in modifiers:
            chain.key_down(MODIFIERS[modifier])
        chain.send_keys(KEYS[key])
        for modifier in reversed(modifiers):
            chain.key_up(MODIFIERS[modifier])
    chain.perform()


# The painter's button (the box with its mark and caption, where a user clicks) and a title in
# the list, by their places.
PAINTER_BUTTON = 'document.querySelectorAll(".kartini-option")[arguments[0]]'
TITLE_IN_LIST = 'document.querySelector("select:not([hidden])").options[arguments[0]]'


def click_at_middle(driver, element, place):
    """A real left click, pointer down and up, in the middle of the element (a script's
    expression of `place`), once it is scrolled into view as a user would scroll it."""
    # Measured once the scroll has reached the screen: two frames later, a busy browser's input
    # finds the element where it is measured.
    left, top, width, height = driver.execute_async_script(
        f'const done = arguments[arguments.length - 1]; const e = {element};'
        'e.scrollIntoView({block: "nearest"}); requestAnimationFrame(() => requestAnimationFrame('
        '() => { const r = e.getBoundingClientRect(); done([r.left, r.top, r.width, r.height]); }))',
        place)
    actions = ActionBuilder(driver, duration=0)
    actions.pointer_action.move_to_location(int(left + width / 2), int(top + height / 2)).click()
    actions.perform()


def chromium_box_name(driver):
    """The text box's name in Chromium's accessibility tree, as a screen reader is given it."""
    root = driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']['nodeId']
    node = driver.execute_cdp_cmd('DOM.querySelector', {
        'nodeId': root, 'selector': 'textarea:not([hidden])'})['nodeId']
    tree = driver.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                  {'nodeId': node, 'fetchRelatives': False})
    return tree['nodes'][0].get('name', {}).get('value')


def webdriver_box_name(driver):
    """The text box's name as the browser computes it for assistive technology (WebDriver's
    computed label)."""
    return driver.find_element(By.CSS_SELECTOR, 'textarea:not([hidden])').accessible_name


class PageWindow:
    """The page as window_cases.run() drives a window: real keys and clicks through WebDriver's
    actions, and what the page shows read back, the text box's name by `box_name(driver)`."""

    def __init__(self, driver, box_name):
        self.driver, self.box_name = driver, box_name

    def press(self, keys):
        press_named(self.driver, keys)

    def click_painter(self, painter):
        click_at_middle(self.driver, PAINTER_BUTTON, painter)

    def click_title(self, title):
        click_at_middle(self.driver, TITLE_IN_LIST, window_cases.TITLES.index(title))

    def state(self, expect=None):
        """What the page shows; the box's name, slow to read, only if `expect` checks it."""
        state = page_state(self.driver)
        if expect is None or 'box_name' in expect:
            state['box_name'] = self.box_name(self.driver)
        return state


with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'page_differences.json'),
          encoding='utf-8') as _file:
    DIFFERENCES = json.load(_file)['unchecked']


def as_the_page_runs_it(case, browser):
    """The case as the page runs it in the browser ('chromium', 'webkit'): without the fields that
    page_differences.json leaves unchecked there, each for a reason it gives."""
    unchecked = {(item['step'], item['field']) for item in DIFFERENCES
                 if item['case'] == case['name'] and browser in item['browsers']}
    return dict(case, steps=[
        dict(step, expect={key: value for key, value in step['expect'].items()
                           if (at, key) not in unchecked})
        for at, step in enumerate(case['steps'], start=1)])


def run_case(case, window, browser):
    """Runs a case of the table against a newly opened page in the browser, each step waiting
    until the page shows what the step expects, or CASE_PATIENCE runs out."""
    settle = window_cases.settle_within(CASE_PATIENCE)
    window_cases.run(as_the_page_runs_it(case, browser), window,
                     lambda expect, _: settle(expect, lambda: window.state(expect)))


# How long a step of a case may take to show: less than PATIENCE, as a failing case waits it out
# at its first wrong step.
CASE_PATIENCE = 10


def audit(driver, axe_script):
    """The axe-core audit of the page as the browser lays it out and names its controls: each
    violation as [rule, impact, [each element: what fails]]; none gives []."""
    with open(axe_script, encoding='utf-8') as script:
        driver.execute_script(script.read())
    driver.set_script_timeout(PATIENCE)
    return driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'axe.run(document).then((r) => done(r.violations.map((v) => ['
        '  v.id, v.impact, v.nodes.map((n) => n.target.join(" ") + ": " + n.failureSummary)'
        '])), (e) => done([["error", String(e), []]]))')


def luminance(colour):
    """The relative luminance of a colour as the browser gives it, 'rgb(r, g, b)' or 'rgba(...)':
    0 for black, 1 for white."""
    red, green, blue = (int(part) / 255 for part in colour[colour.index('(') + 1:-1]
                        .replace(' ', '').split(',')[:3])
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
              for c in (red, green, blue)]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(one, other):
    """The contrast ratio of two colours, from 1 (the same) to 21 (black and white)."""
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def whole_state_problems(state):
    """What does not belong together in the page's state (page_state()): nothing for the start
    state (no painter, no title, the assignment) or a painter chosen beside the result it gives and
    one of its own titles selected."""
    lines = window_cases.lines_of(state['text'])
    if state['chosen'] is None:
        expected = (None, window_cases.ASSIGNMENT_STATEMENT_LINES)
        return [] if (state['selected'], lines) == expected else [f'the start state, not {state}']
    problems = []
    if lines != window_cases.result_lines(state['chosen']):
        problems.append(f'painter {state["chosen"]} beside the text {lines}')
    if state['selected'] is None or painter_of(state['selected']) != state['chosen']:
        problems.append(f'painter {state["chosen"]} beside the title {state["selected"]!r}')
    return problems


# Installed before the page's first script (a script on every new document): keeps each report
# of something the page's Content-Security-Policy refused, as "directive blocked-address".
VIOLATION_LISTENER = '''
    window.kartiniViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => kartiniViolations.push(
        event.effectiveDirective + ' ' + event.blockedURI));'''

# Something the policy must refuse: an inline script and a style attribute, each added after the
# page has loaded. Gives whether the script ran and the style applied.
REFUSED = '''
    const script = document.createElement('script');
    script.textContent = 'window.kartiniInjected = true;';
    document.body.append(script);
    const element = document.createElement('div');
    element.setAttribute('style', 'width: 77px');
    document.body.append(element);
    const applied = getComputedStyle(element).width === '77px';
    element.remove();
    return [window.kartiniInjected === true, applied];'''


def content_policy(driver):
    """The page's Content-Security-Policy from its meta element, each directive with its
    sources."""
    text = driver.execute_script('return document.querySelector(\'meta[http-equiv='
                                 '"Content-Security-Policy"]\').content')
    policy = {}
    for directive in text.split(';'):
        name, *sources = directive.split()
        policy[name] = sources
    return policy


def content_policy_problems(policy, style_attributes):
    """What makes the policy less strict than the page's: anything inline or evaluated allowed
    other than by its hash, anything loaded but the site's own files (icons, manifest, service
    worker, and what a crawler's check reads through the page: robots.txt);
    'unsafe-hashes' only while the page has style attributes (`style_attributes`, a count)."""
    def hashes(sources):
        return all(source.startswith("'sha256-") for source in sources) and sources
    problems = []
    expected = {'default-src': ["'none'"], 'img-src': ["'self'"], 'manifest-src': ["'self'"],
                'worker-src': ["'self'"], 'connect-src': ["'self'"], 'base-uri': ["'none'"], 'form-action': ["'none'"]}
    for name, sources in expected.items():
        if policy.get(name) != sources:
            problems.append(f'{name}: {policy.get(name)}, expected {sources}')
    scripts = policy.get('script-src', [])
    if scripts[-1:] != ["'wasm-unsafe-eval'"] or not hashes(scripts[:-1]):
        problems.append(f'script-src: {scripts}')
    styles = [source for source in policy.get('style-src', []) if source != "'unsafe-hashes'"]
    if not hashes(styles) or ("'unsafe-hashes'" in policy.get('style-src', [])) != (
            style_attributes > 0):
        problems.append(f'style-src: {policy.get("style-src")} with {style_attributes} style '
                        'attributes')
    unexpected = set(policy) - set(expected) - {'script-src', 'style-src'}
    if unexpected:
        problems.append(f'more directives: {sorted(unexpected)}')
    return problems


def png_pixels(data):
    """A PNG's pixels as browsers save screenshots (8 bits a channel, RGB or RGBA, not
    interlaced): (width, height, rows of (r, g, b))."""
    import struct
    import zlib
    at, chunks, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            chunks += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f'a PNG of depth {depth}, colour type {colour}, interlace {interlace}')
    channels = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(chunks), width * channels, [], bytes(
        width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (
            stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else corner)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def rgb(pixel):
    """A pixel (r, g, b) as the browser writes colours, for contrast()."""
    return f'rgb({pixel[0]}, {pixel[1]}, {pixel[2]})'


# What the list's selection shows at least, as contrast ratios: while the list has not the focus,
# the fill on the list and the text on the fill; with the focus, that fill on the quiet one.
SELECTION_CONTRASTS = (('quiet fill on the list', 3), ('text on the quiet fill', 4.5),
                       ('focused fill on the quiet fill', 3))


def selection_contrasts(quiet, beside, focused):
    """The ratios SELECTION_CONTRASTS names, from the pixels (rows of (r, g, b)) of the selected
    title with the list unfocused (`quiet`) and focused, and of the unselected title beside it:
    a fill is the commonest colour, the text the colour farthest from the fill. Gives the ratios
    and the colours they are of."""
    def commonest(pixels):
        counts = {}
        for row in pixels:
            for pixel in row:
                counts[pixel] = counts.get(pixel, 0) + 1
        return rgb(max(counts, key=counts.get))
    fill, background, focus = commonest(quiet), commonest(beside), commonest(focused)
    text = max((rgb(pixel) for row in quiet for pixel in set(row)),
               key=lambda colour: contrast(colour, fill))
    colours = {'list': background, 'quiet fill': fill, 'quiet text': text, 'focused fill': focus}
    return ({'quiet fill on the list': contrast(fill, background),
             'text on the quiet fill': contrast(text, fill),
             'focused fill on the quiet fill': contrast(focus, fill)}, colours)

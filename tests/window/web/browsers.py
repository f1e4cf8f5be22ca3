"""The browsers the web edition is tested in, started from Debian's packages with nothing fetched:
headless Chromium through chromedriver, WebKitGTK's MiniBrowser through WebKitWebDriver on a
private Xvfb, and a local web server for the pages that must come over HTTP. Each is stopped when
its `with` block ends, whatever happens in it. And what the Python tests of the page share: the
program's tables, the texts the page shows, the page's state as a user sees it, and the
accessibility audit, and the contrast between two of the page's colours."""

import contextlib
import http.server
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

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'app', 'qt', 'e2e'))
import catalogue  # noqa: E402,F401  (the program's tables, as its own tool prints them)

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver'
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# What the page may take to come up, and any awaited change in it: generous, as a busy machine is
# slow; a wait ends as soon as its condition holds.
PATIENCE = 30


@contextlib.contextmanager
def chromium(width=800, height=600):
    """Headless Chromium that talks to no one, with a profile of its own."""
    profile = tempfile.mkdtemp(prefix='kartini-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                     '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', '--lang=bg', f'--user-data-dir={profile}',
                     f'--window-size={width},{height}'):
        options.add_argument(argument)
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


def result_text(painter):
    """What the text box shows: a textarea gives its lines back with LF alone."""
    return ''.join(line + '\n' for line in catalogue.result_lines(painter))


# The text box's text, the selected title, the chosen painter (-1 for none) and the control with
# the keyboard focus, as the page shows them.
STATE = '''
    const focused = document.activeElement;
    return [document.querySelector('textarea:not([hidden])').value,
            document.querySelector('select:not([hidden])').selectedIndex,
            [...document.querySelectorAll('input[type=radio]')].findIndex((b) => b.checked),
            focused.type === 'radio' ? 'Option1(' + focused.value + ')' : focused.tagName]'''


def page_state(driver):
    """The page's [text, selected title, chosen painter, focused control]."""
    return driver.execute_script(STATE)


def press(driver, *keys):
    """Presses the keys, one after another, as a user does."""
    ActionChains(driver).send_keys(*keys).perform()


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

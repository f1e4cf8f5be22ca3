#!/usr/bin/python3
"""The page in WebKit (WebKitGTK's MiniBrowser, Safari's engine) on a private X server, driven
through WebKitWebDriver with real clicks and keys: every case of the table every window runs
(tests/support/window_cases.json), each on a newly loaded page, and the page opened as a file and
from a local web server.
    webkit_test.py SITE_FOLDER AXE_SCRIPT [unittest arguments, e.g. a class name]"""

import sys
import unittest

import browsers
from browsers import TITLE, last_title, window_cases
from window_cases import lines_of, result_lines

SITE = None
AXE_SCRIPT = None
DRIVER = None


def setUpModule():
    global DRIVER
    DRIVER = unittest.enterModuleContext(browsers.webkit())


class WindowCases(unittest.TestCase):
    """Each case on a newly loaded page; the text box's name as WebKit computes it for assistive
    technology."""


def _window_case(case):
    def test(self):
        browsers.open_page(DRIVER, f'file://{SITE}/index.html')
        browsers.run_case(case, browsers.PageWindow(DRIVER, browsers.webdriver_box_name),
                          'webkit')
    test.__doc__ = case['about']
    return test


for _case in window_cases.CASES:
    setattr(WindowCases, 'test_' + _case['name'], _window_case(_case))


class FocusRing(unittest.TestCase):
    """The ring round the control with the keyboard focus, still there after the arrow keys,
    however the control was reached."""

    def test_the_ring_stays_after_the_arrows(self):
        for reached, keys in (('painter', ['Down']), ('painter', ['Up', 'Up']),
                              ('title', ['Down', 'End']), ('Tab', ['Tab', 'Tab', 'Down'])):
            with self.subTest(reached=reached, keys=keys):
                browsers.open_page(DRIVER, f'file://{SITE}/index.html')
                if reached == 'painter':
                    browsers.click_at_middle(DRIVER, browsers.PAINTER_BUTTON, 1)
                elif reached == 'title':
                    browsers.click_at_middle(DRIVER, browsers.TITLE_IN_LIST, 3)
                browsers.press_named(DRIVER, keys)
                ring = DRIVER.execute_script(
                    'const s = getComputedStyle(document.activeElement);'
                    'return [document.activeElement.tagName, s.outlineStyle,'
                    '        parseFloat(s.outlineWidth)]')
                self.assertIn(ring[0], ('INPUT', 'SELECT'))
                self.assertEqual(ring[1:], ['solid', 2])


class Site(unittest.TestCase):
    # What the window shows at the start, the keys in the group and the list, and the clicks on
    # three painters and three titles: WindowCases.
    def check(self, address):
        browsers.open_page(DRIVER, address)
        self.assertEqual(DRIVER.title, TITLE)

        # The accessibility audit, as WebKit lays the page out and names its controls.
        self.assertEqual(browsers.audit(DRIVER, AXE_SCRIPT), [])

        for painter in range(16):
            with self.subTest(painter=painter):
                browsers.click_at_middle(DRIVER, browsers.PAINTER_BUTTON, painter)
                state = browsers.page_state(DRIVER)
                self.assertEqual(lines_of(state['text']), result_lines(painter))
                self.assertEqual((state['selected'], state['chosen']),
                                 (last_title(painter), painter))

    def test_opened_as_a_file(self):
        self.check(f'file://{SITE}/index.html')

    def test_from_a_web_server(self):
        with browsers.web_server(SITE) as address:
            self.check(address + 'index.html')


if __name__ == '__main__':
    SITE, AXE_SCRIPT = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)

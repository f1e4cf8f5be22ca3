#!/usr/bin/python3
"""The page in WebKit (WebKitGTK's MiniBrowser, Safari's engine) on a private X server, driven
through WebKitWebDriver: real clicks and keys, opened as a file and from a local web server.
    webkit_test.py SITE_FOLDER AXE_SCRIPT"""

import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browsers
from browsers import TITLE, catalogue, result_text

SITE = None
AXE_SCRIPT = None


class WebKit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = cls.enterClassContext(browsers.webkit())

    def state(self):
        return browsers.page_state(self.driver)

    def press(self, *keys):
        browsers.press(self.driver, *keys)

    def check(self, address):
        browsers.open_page(self.driver, address)
        self.assertEqual(self.driver.title, TITLE)
        text, selected, chosen, focused = self.state()
        self.assertTrue(text.startswith('Да се реализира проект'))
        self.assertEqual((selected, chosen, focused), (-1, -1, 'TEXTAREA'))

        # The accessibility audit, as WebKit lays the page out and names its controls.
        self.assertEqual(browsers.audit(self.driver, AXE_SCRIPT), [])

        boxes = self.driver.find_elements(By.CSS_SELECTOR, '.kartini-option')
        for painter in range(16):
            with self.subTest(painter=painter):
                boxes[painter].click()
                self.assertEqual(self.state()[:3],
                                 [result_text(painter), catalogue.last_painting(painter), painter])

        # Keyboard in the list: the arrows select the next and previous titles.
        self.driver.execute_script('document.querySelector("select:not([hidden])").focus()')
        self.press(Keys.ARROW_UP)
        position = catalogue.last_painting(15) - 1
        painter = catalogue.PAINTINGS[position][1]
        self.assertEqual(self.state()[:3], [result_text(painter), position, painter])
        # And in the group, round from the first painter to the last.
        self.driver.execute_script('document.querySelectorAll("input[type=radio]")[0].click();'
                                   'document.querySelectorAll("input[type=radio]")[0].focus()')
        self.press(Keys.ARROW_UP)
        self.assertEqual(self.state(), [result_text(15), catalogue.last_painting(15), 15,
                                        'Option1(15)'])

    def test_opened_as_a_file(self):
        self.check(f'file://{SITE}/index.html')

    def test_from_a_web_server(self):
        with browsers.web_server(SITE) as address:
            self.check(address + 'index.html')


if __name__ == '__main__':
    SITE, AXE_SCRIPT = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)

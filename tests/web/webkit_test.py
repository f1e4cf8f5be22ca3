#!/usr/bin/python3
"""The page in WebKit (WebKitGTK's MiniBrowser, Safari's engine) on a private X server, driven
through WebKitWebDriver: real clicks and keys, opened as a file and from a local web server.
    webkit_test.py SITE_FOLDER AXE_SCRIPT"""

import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browsers
from page_test import TITLE, catalogue, result_text

SITE = None
AXE_SCRIPT = None


class WebKit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._browser = browsers.webkit()
        cls.driver = cls._browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._browser.__exit__(None, None, None)

    def state(self):
        return self.driver.execute_script('''
            const radio = [...document.querySelectorAll('input[type=radio]')];
            return [document.querySelector('textarea:not([hidden])').value,
                    document.querySelector('select:not([hidden])').selectedIndex,
                    radio.findIndex((b) => b.checked),
                    document.activeElement.type === 'radio'
                        ? 'Option1(' + document.activeElement.value + ')'
                        : document.activeElement.tagName]''')

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def check(self, address):
        browsers.open_page(self.driver, address)
        self.assertEqual(self.driver.title, TITLE)
        text, selected, chosen, focused = self.state()
        self.assertTrue(text.startswith('Да се реализира проект'))
        self.assertEqual((selected, chosen, focused), (-1, -1, 'TEXTAREA'))

        # The accessibility audit, as WebKit lays the page out and names its controls.
        with open(AXE_SCRIPT, encoding='utf-8') as script:
            self.driver.execute_script(script.read())
        self.driver.set_script_timeout(browsers.PATIENCE)
        violations = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then((r) => done(r.violations.map((v) => v.id + ": " +'
            '  v.nodes.map((n) => n.target.join(" ")).join(", "))), (e) => done([String(e)]))')
        self.assertEqual(violations, [])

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

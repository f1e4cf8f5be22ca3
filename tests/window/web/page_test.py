#!/usr/bin/python3
"""The web edition's page in headless Chromium, as its users meet it: real mouse clicks and key
presses, every case of the table every window runs (tests/support/window_cases.json), the
accessibility tree the browser gives screen readers, an accessibility audit in both colour schemes,
the window's rectangles and colours, narrow and zoomed screens, and the site served over HTTP and
then offline. What the tests expect comes from the tables in tests/support, written by hand.
    page_test.py SITE_FOLDER AXE_SCRIPT [unittest arguments, e.g. a class name]"""

import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browsers
from browsers import TITLE, last_title, painter_of, window_cases
from window_cases import PAINTERS, TITLES, assignment_text, lines_of, result_lines

SITE = None
AXE_SCRIPT = None

# Where every control stands in the window, written down by hand; the page's CSS pixels are the
# pixels at 96 dpi.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support',
                       'control_rectangles.json'), encoding='utf-8') as _file:
    _RECTANGLES = json.load(_file)
_AT_96_DPI = _RECTANGLES['dots_per_inch'].index(96)
WINDOW_SIZE = _RECTANGLES['client_size'][_AT_96_DPI]
RECTANGLES = {control['name']: control['at'][_AT_96_DPI] for control in _RECTANGLES['controls']}
# The controls the window keeps hidden, which the page has but does not show.
HIDDEN = {'List1(1)', 'Text1(1)'}

LABEL_COLOUR = 'rgb(255, 192, 128)'
PAINTER_COLOUR = 'rgb(128, 255, 128)'
WINDOW_COLOUR = 'rgb(192, 192, 255)'


def spoken(painter):
    lines = [line.rstrip(' ') for line in result_lines(painter)]
    return f'{lines[0]}. {lines[1]} {" ".join(line + "." for line in lines[2:])}'


class PageTest(unittest.TestCase):
    """One Chromium for the class; each test starts on a freshly loaded page."""

    @classmethod
    def setUpClass(cls):
        cls.driver = cls.enterClassContext(browsers.chromium())

    def setUp(self):
        self.cdp('Emulation.clearDeviceMetricsOverride')
        self.cdp('Emulation.setTouchEmulationEnabled', enabled=False)
        self.cdp('Emulation.setEmulatedMedia', features=[])
        browsers.open_page(self.driver, f'file://{SITE}/index.html')

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def text(self):
        return browsers.page_state(self.driver)['text']

    def shown_lines(self):
        return lines_of(self.text())

    def selected(self):
        return browsers.page_state(self.driver)['selected']

    def chosen(self):
        return browsers.page_state(self.driver)['chosen']

    def focused(self):
        return browsers.page_state(self.driver)['focus']

    def option_boxes(self):
        return self.driver.find_elements(By.CSS_SELECTOR, '.kartini-option')

    def state(self):
        return browsers.page_state(self.driver)

    def click_title(self, position):
        browsers.click_at_middle(self.driver, browsers.TITLE_IN_LIST, position)

    def press(self, *keys):
        browsers.press(self.driver, *keys)

    def chord(self, modifier, key):
        ActionChains(self.driver, duration=0).key_down(modifier).send_keys(key).key_up(
            modifier).perform()


class WindowCases(PageTest):
    """Every case of the table every window runs, each on a newly loaded page, with real keys and
    clicks; the text box's name read from Chromium's accessibility tree."""


def _window_case(case):
    def test(self):
        browsers.run_case(case, browsers.PageWindow(self.driver, browsers.chromium_box_name),
                          'chromium')
    test.__doc__ = case['about']
    return test


for _case in window_cases.CASES:
    setattr(WindowCases, 'test_' + _case['name'], _window_case(_case))


class Choices(PageTest):
    # The table clicks three of the painters and three of the titles: here every one.
    def test_every_painter_shows_its_paintings_and_selects_its_last(self):
        for painter in range(16):
            with self.subTest(painter=painter):
                browsers.click_at_middle(self.driver, browsers.PAINTER_BUTTON, painter)
                state = self.state()
                self.assertEqual(lines_of(state['text']), result_lines(painter))
                self.assertEqual(state['selected'], last_title(painter))
                self.assertEqual(state['chosen'], painter)

    def test_every_title_shows_its_painter_and_stays_selected(self):
        for position, (title, painter) in enumerate(window_cases.PAINTINGS):
            with self.subTest(title=title):
                self.click_title(position)
                state = browsers.wait_until(
                    lambda: (state := self.state())['selected'] == title and state,
                    'the title selected')
                self.assertEqual(lines_of(state['text']), result_lines(painter))
                self.assertEqual(state['chosen'], painter)

    def wheel(self, selector, amount):
        """Turns the mouse wheel over the control and waits until it stops scrolling."""
        control = self.driver.find_element(By.CSS_SELECTOR, selector)
        ActionChains(self.driver, duration=0).scroll_from_origin(
            ScrollOrigin.from_element(control), 0, amount).perform()
        last = [None]

        def settled():
            self.js('return new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50)))')
            now = self.js('return arguments[0].scrollTop', control)
            still, last[0] = now == last[0], now
            return still
        browsers.wait_until(settled, f'{selector} to stop scrolling')
        return last[0]

    def title_in_view(self, position):
        return self.js('''
            const list = document.querySelector('select:not([hidden])');
            const view = list.getBoundingClientRect();
            const item = list.options[arguments[0]].getBoundingClientRect();
            const top = view.top + list.clientTop;
            return item.top >= top - 0.5 && item.bottom <= top + list.clientHeight + 0.5;''',
                       position)

    def test_a_choice_shows_its_title_and_text_wherever_the_user_scrolled(self):
        # Each painter's last title is out of view where the user scrolled the list, though it was
        # in view where the choice before left it (5 after 15). The text boxes of 15 and 4 are
        # long enough to scroll.
        for amount, painter in ((-5000, 15), (-5000, 5), (5000, 4), (-5000, 13)):
            with self.subTest(wheel=amount, painter=painter):
                self.wheel('select', amount)
                last = TITLES.index(last_title(painter))
                self.assertFalse(self.title_in_view(last))
                if painter in (5, 13):
                    self.assertGreater(self.wheel('textarea', 2000), 0)
                self.option_boxes()[painter].click()
                self.assertEqual(self.shown_lines(), result_lines(painter))
                self.assertTrue(self.title_in_view(last))
                self.assertEqual(self.js('return document.querySelector("textarea").scrollTop'),
                                 0)

    def test_a_title_too_long_for_the_list_shows_in_full_under_the_pointer(self):
        long_title = TITLES.index('Запорожци пишат писмо на турския султан')
        for position, tip in ((long_title, TITLES[long_title]), (0, None)):
            with self.subTest(position=position):
                option = self.js('const o = document.querySelector("select:not([hidden])")'
                                 '.options[arguments[0]]; o.scrollIntoView({block: "nearest"});'
                                 'return o', position)
                ActionChains(self.driver, duration=0).move_to_element(option).perform()
                self.assertEqual(option.get_dom_attribute('title'), tip)

    def test_the_page_is_titled(self):
        # What the window shows at the start: WindowCases.test_start_state.
        self.assertEqual(self.driver.title, TITLE)

    def test_the_text_box_cannot_be_changed(self):
        before = self.text()
        self.driver.find_element(By.CSS_SELECTOR, 'textarea').click()
        self.press('abc', Keys.BACKSPACE, Keys.ENTER)
        self.assertEqual(self.text(), before)
        self.chord(Keys.CONTROL, 'a')
        self.assertEqual(self.js('const t = document.querySelector("textarea");'
                                 'return t.selectionEnd - t.selectionStart'), len(before))


class Keyboard(PageTest):
    # Tab, Shift+Tab and the arrows in the group, and Home and End in the list: WindowCases.
    def test_arrows_down_the_list_show_each_title_in_turn(self):
        self.press(Keys.TAB, Keys.TAB)
        for title, painter in window_cases.PAINTINGS:
            with self.subTest(title=title):
                self.press(Keys.ARROW_DOWN)
                state = self.state()
                self.assertEqual(state['selected'], title)
                self.assertEqual(lines_of(state['text']), result_lines(painter))
                self.assertEqual(state['chosen'], painter)

    def test_the_text_box_entered_by_the_keyboard_shows_its_first_line_or_the_users_place(self):
        # Goya's result is longer than the box. Shift+Tab from his button enters the box at its
        # first line; scrolled by the user, the box is entered again where the user left it.
        box = self.driver.find_element(By.CSS_SELECTOR, 'textarea')
        self.option_boxes()[15].click()
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.focused(), 'Text1(0)')
        self.driver.execute_async_script(browsers.AFTER_A_FRAME)
        self.assertEqual(self.js('return arguments[0].scrollTop', box), 0)
        ActionChains(self.driver, duration=0).scroll_from_origin(
            ScrollOrigin.from_element(box), 0, 30).perform()
        scrolled = browsers.wait_until(lambda: self.js('return arguments[0].scrollTop', box),
                                       'the box scrolled')
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), 'Option1(15)')
        self.chord(Keys.SHIFT, Keys.TAB)
        self.driver.execute_async_script(browsers.AFTER_A_FRAME)
        self.assertEqual(self.js('return arguments[0].scrollTop', box), scrolled)

    def test_typing_a_title_selects_it(self):
        self.press(Keys.TAB, Keys.TAB, 'Мона')
        browsers.wait_until(lambda: self.selected() == 'Мона Лиза', 'typing to select "Мона Лиза"')
        self.assertEqual(self.shown_lines(), result_lines(painter_of('Мона Лиза')))
        self.assertEqual(self.chosen(), painter_of('Мона Лиза'))


class Accessibility(PageTest):
    def tree(self):
        nodes = self.cdp('Accessibility.getFullAXTree')['nodes']
        return [node for node in nodes if not node.get('ignored')]

    @staticmethod
    def named(nodes, role):
        return [node.get('name', {}).get('value') for node in nodes
                if node.get('role', {}).get('value') == role]

    def test_the_tree_names_every_control_and_holds_nothing_hidden(self):
        nodes = self.tree()
        self.assertEqual(self.named(nodes, 'radio'), [caption.strip() for caption in PAINTERS])
        self.assertEqual(self.named(nodes, 'listbox'), ['Картини'])
        # Named for the assignment it shows until the first choice (then "Резултат", which the
        # table of cases checks).
        self.assertEqual(self.named(nodes, 'textbox'), ['Задание'])
        self.assertIn('Художници', self.named(nodes, 'group'))
        self.assertEqual(self.named(nodes, 'heading'),
                         ['Изобразително изкуство - художници, картини'])
        self.assertEqual(len(self.named(nodes, 'option')), 70)  # the painter numbers are not there
        everything = repr(nodes)
        self.assertNotIn('Неприятното', everything)  # the hidden quotation

    def test_each_new_result_is_announced_once_politely(self):
        self.js('window.told = []; const region = document.querySelector("[role=status]");'
                'new MutationObserver(() => told.push(region.textContent))'
                '.observe(region, {childList: true, characterData: true, subtree: true})')
        self.option_boxes()[15].click()
        self.click_title(TITLES.index('Разстрел'))  # the same painter: nothing new
        browsers.wait_until(lambda: self.selected() == 'Разстрел', 'the title selected')
        self.click_title(TITLES.index('Мона Лиза'))
        browsers.wait_until(lambda: self.chosen() == 10, 'Leonardo chosen')
        told = browsers.wait_until(lambda: self.js('return told.length >= 2 && told'),
                                   'two announcements')
        self.assertEqual(told, [spoken(15), spoken(10)])
        region = [node for node in self.tree() if node.get('role', {}).get('value') == 'status']
        self.assertEqual(len(region), 1)
        live = {item['name']: item['value'].get('value') for item in region[0]['properties']}
        self.assertEqual(live.get('live'), 'polite')

    def test_no_audit_violation_light_or_dark(self):
        for scheme in ('light', 'dark'):
            with self.subTest(scheme=scheme):
                self.cdp('Emulation.setEmulatedMedia',
                         features=[{'name': 'prefers-color-scheme', 'value': scheme}])
                self.assertEqual(self.js('return matchMedia("(prefers-color-scheme: dark)")'
                                         '.matches'), scheme == 'dark')
                self.assertEqual(browsers.audit(self.driver, AXE_SCRIPT), [])
                self.option_boxes()[1].click()  # with a choice made and the list in use
                self.assertEqual(browsers.audit(self.driver, AXE_SCRIPT), [])

    def test_the_focus_shows_at_three_to_one_or_more(self):
        for scheme in ('light', 'dark'):
            self.cdp('Emulation.setEmulatedMedia',
                     features=[{'name': 'prefers-color-scheme', 'value': scheme}])
            browsers.open_page(self.driver, f'file://{SITE}/index.html')
            for step, target in enumerate(('Text1(0)', 'Option1(0)', 'List1(0)')):
                if step > 0:
                    self.press(Keys.TAB)
                with self.subTest(scheme=scheme, control=target):
                    self.assertEqual(self.focused(), target)
                    outline = self.js(
                        'const s = getComputedStyle(document.activeElement);'
                        'return [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor]')
                    self.assertEqual(outline[0], 'solid')
                    self.assertGreaterEqual(outline[1], 2)
                    self.assertGreaterEqual(browsers.contrast(outline[2], WINDOW_COLOUR), 3)
                    self.assertGreaterEqual(browsers.contrast(outline[2], PAINTER_COLOUR), 3)


class Layout(PageTest):
    def rect(self, selector, index=0):
        """The rectangle of the element in the window's own box, or None if it is not shown."""
        return self.js(
            'const w = document.querySelector(".kartini-window").getBoundingClientRect();'
            'const e = document.querySelectorAll(arguments[0])[arguments[1]];'
            'if (e.closest("[hidden]")) return null;'
            'const r = e.getBoundingClientRect();'
            'return [r.left - w.left, r.top - w.top, r.width, r.height]', selector, index)

    @staticmethod
    def element_of(name):
        """A control's element on the page, by its name in the window table, "List1(0)": the
        name's class and place among its kind; a painter's button is its box, caption and mark."""
        kind, index = name[:-1].split('(')
        return ('.kartini-option' if kind == 'Option1' else '.kartini-' + kind), int(index)

    def assertRect(self, actual, expected):
        self.assertIsNotNone(actual, f'not shown, expected at {expected}')
        for got, wanted in zip(actual, expected):
            self.assertAlmostEqual(got, wanted, delta=1, msg=f'{actual} against {expected}')

    def test_every_control_at_its_table_rectangle(self):
        self.assertRect(self.rect('.kartini-window'), [0, 0, *WINDOW_SIZE])
        for name, expected in RECTANGLES.items():
            with self.subTest(control=name):
                if name in HIDDEN:
                    self.assertIsNone(self.rect(*self.element_of(name)))
                else:
                    self.assertRect(self.rect(*self.element_of(name)), expected)

    def test_colours_and_font_are_the_tables(self):
        style = 'return getComputedStyle(document.querySelectorAll(arguments[0])[0])[arguments[1]]'
        self.assertEqual(self.js(style, '.kartini-window', 'backgroundColor'), WINDOW_COLOUR)
        self.assertEqual(self.js(style, 'fieldset', 'backgroundColor'), WINDOW_COLOUR)
        for selector in ('h1', 'label.kartini-Label1'):
            self.assertEqual(self.js(style, selector, 'backgroundColor'), LABEL_COLOUR)
        self.assertEqual(self.js(style, '.kartini-option', 'backgroundColor'), PAINTER_COLOUR)
        for selector in ('h1', '.kartini-option', 'select', 'textarea', 'legend'):
            with self.subTest(control=selector):
                self.assertEqual(self.js(style, selector, 'fontSize'), '16px')
                self.assertEqual(self.js(style, selector, 'fontWeight'), '400')
                self.assertTrue(self.js(style, selector, 'fontFamily')
                                .startswith('"Times New Roman", "Liberation Serif", serif'))

    def test_every_caption_byte_for_byte(self):
        captions = self.js('return [...document.querySelectorAll(".kartini-option span")]'
                           '.map((s) => s.textContent)')
        self.assertEqual(captions, PAINTERS)
        titles = self.js('return [...document.querySelector("select:not([hidden])").options]'
                         '.map((o) => o.textContent)')
        self.assertEqual(titles, TITLES)

    def captions_whole(self):
        """Every caption inside its box, whole: no letter cut off, none under another box."""
        return self.js('''
            const cut = [];
            for (const text of document.querySelectorAll(
                '.kartini-option span, h1, label.kartini-Label1, legend')) {
              text.scrollIntoView({block: 'nearest'});  // the page may be taller than the screen
              const range = document.createRange();
              range.selectNodeContents(text);
              const ink = range.getBoundingClientRect();
              const box = (text.closest('.kartini-option') || text).getBoundingClientRect();
              const x = ink.left + ink.width / 2, y = ink.top + ink.height / 2;
              const seen = document.elementFromPoint(x, y);
              if (ink.right > box.right + 0.5 || ink.left < box.left - 0.5 ||
                  ink.right > innerWidth || !(seen === text || text.contains(seen) ||
                  (seen && seen.contains(text)))) {
                cut.push(text.textContent);
              }
            }
            return cut;''')

    def assertFitsTheWidth(self):
        self.assertLessEqual(self.js('return document.documentElement.scrollWidth'),
                             self.js('return document.documentElement.clientWidth'))
        shown = self.js('return document.querySelector(".kartini-window")'
                        '.getBoundingClientRect().right')
        self.assertLessEqual(shown, self.js('return innerWidth') + 0.5)
        self.assertEqual(self.captions_whole(), [])

    def test_no_element_has_a_style_attribute(self):
        # Every place and colour is in the page's style sheet, which a policy of the page can
        # allow by its digest, and none in an element's attribute.
        styled = 'return [...document.querySelectorAll("[style]")].map((e) => e.outerHTML)'
        self.assertEqual(self.js(styled), [])
        self.option_boxes()[15].click()
        self.click_title(TITLES.index('Мона Лиза'))
        browsers.wait_until(lambda: self.chosen() == 10, 'Leonardo chosen')
        self.assertEqual(self.js(styled), [])

    def caption_picture(self, painter, shown):
        """The pixels of the painter's caption's line, as a PNG in base64, with every painter's
        button shown ('all'), only this one ('alone') or this one without its caption
        ('empty')."""
        hidden = {'all': '', 'alone': f'.kartini-option:not(:nth-of-type({painter + 1}))',
                  'empty': f'.kartini-option:not(:nth-of-type({painter + 1})),'
                           ' .kartini-option span'}
        # A constructed style sheet: the page's policy refuses an added style element.
        self.js('''
            const sheet = new CSSStyleSheet();
            sheet.replaceSync(arguments[0] && arguments[0] + ' { visibility: hidden }');
            document.adoptedStyleSheets = [sheet];''', hidden[shown])
        self.driver.execute_async_script(browsers.AFTER_A_FRAME)
        caption = self.js('const r = document.querySelectorAll(".kartini-option span")'
                          '[arguments[0]].getBoundingClientRect();'
                          'return {x: r.left, y: r.top, width: r.width, height: r.height,'
                          '        scale: 2}', painter)
        return self.cdp('Page.captureScreenshot', format='png', clip=caption)['data']

    def letters_lost(self, among_others, alone, empty):
        """How many pixels of a caption's letters (those in which the caption `alone` differs from
        its `empty` line) differ among the others, in three pictures of one size (PNGs in base64);
        a difference is a quarter of a colour's range or more."""
        among, alone, empty = (browsers.png_pixels(base64.b64decode(data))[2]
                               for data in (among_others, alone, empty))

        def apart(one, other):
            return any(abs(a - b) >= 64 for a, b in zip(one, other))

        return sum(1 for row_among, row_alone, row_empty in zip(among, alone, empty)
                   for p_among, p_alone, p_empty in zip(row_among, row_alone, row_empty)
                   if apart(p_alone, p_empty) and apart(p_alone, p_among))

    def test_no_button_covers_the_letters_of_another(self):
        # The buttons overlap as the table places them: every pixel of each caption's letters is
        # the same among the others as alone, in light, dark and forced colours.
        for scheme, forced in (('light', 'none'), ('dark', 'none'), ('light', 'active'),
                               ('dark', 'active')):
            self.cdp('Emulation.setEmulatedMedia', features=[
                {'name': 'prefers-color-scheme', 'value': scheme},
                {'name': 'forced-colors', 'value': forced}])
            for painter in range(16):
                with self.subTest(scheme=scheme, forced_colours=forced, painter=painter):
                    pictures = [self.caption_picture(painter, shown)
                                for shown in ('all', 'alone', 'empty')]
                    self.assertEqual(self.letters_lost(*pictures), 0)

    def test_a_click_anywhere_on_a_caption_chooses_its_painter(self):
        # Each caption owns the band of its line below the line above, the foot of its letters
        # included, where the next button begins; real clicks on its lowest line choose it.
        strays = self.js('''
            const strays = [];
            const buttons = [...document.querySelectorAll('.kartini-option')];
            let above = -Infinity;
            for (const [painter, button] of buttons.entries()) {
              const r = button.querySelector('span').getBoundingClientRect();
              for (let y = Math.ceil(Math.max(r.top, above)); y < r.bottom; ++y) {
                for (let x = Math.ceil(r.left); x < r.right; x += 4) {
                  const owner = buttons.indexOf(document.elementFromPoint(x, y)
                                                ?.closest('.kartini-option'));
                  if (owner !== painter) strays.push([painter, x, y, owner]);
                }
              }
              above = r.bottom;
            }
            return strays;''')
        self.assertEqual(strays, [])
        for painter in (0, 7, 14):
            with self.subTest(painter=painter):
                x, y = self.js('const r = document.querySelectorAll(".kartini-option span")'
                               '[arguments[0]].getBoundingClientRect();'
                               'return [r.left + r.width / 2, Math.ceil(r.bottom) - 1]', painter)
                actions = ActionBuilder(self.driver, duration=0)
                actions.pointer_action.move_to_location(int(x), int(y)).click()
                actions.perform()
                browsers.wait_until(lambda: self.chosen() == painter, f'painter {painter} chosen')

    def test_captions_whole_at_full_size(self):
        self.assertEqual(self.captions_whole(), [])

    # What a screen for fingers or at a large zoom must give: every painter and title a target of
    # 44 x 44 CSS pixels or more, none overlapping another, text of 16 pixels or more, no title
    # cut, and no sideways scrolling.
    FINGER_PROBLEMS = '''
        const problems = [];
        const page = document.documentElement;
        if (page.scrollWidth > page.clientWidth) {
          problems.push(`scrolls sideways: ${page.scrollWidth} > ${page.clientWidth}`);
        }
        const list = document.querySelector('select:not([hidden])');
        for (const [kind, targets] of [['painter', document.querySelectorAll('.kartini-option')],
                                       ['title', list.options]]) {
          const boxes = [...targets].map((e) => [e.textContent, e.getBoundingClientRect()]);
          for (const [at, [name, r]] of boxes.entries()) {
            if (r.width < 44 || r.height < 44) {
              problems.push(`${kind} ${name}: ${r.width} x ${r.height}`);
            }
            for (const [other, o] of boxes.slice(at + 1)) {
              if (r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom) {
                problems.push(`${kind} ${name} overlaps ${other}`);
              }
            }
          }
        }
        for (const option of list.options) {
          if (option.scrollWidth > option.clientWidth + 1) {
            problems.push(`title cut: ${option.textContent}`);
          }
        }
        for (const text of document.querySelectorAll(
            '.kartini-option span, option, textarea, h1, label, legend')) {
          const size = parseFloat(getComputedStyle(text).fontSize);
          if (size < 16) {
            problems.push(`${text.tagName} ${text.textContent.slice(0, 20)}: ${size}px`);
          }
        }
        return problems;'''

    # The result box whole (nothing to scroll in it) and in view, its first line at least.
    RESULT_IN_VIEW = '''
        const box = document.querySelector('textarea:not([hidden])');
        const r = box.getBoundingClientRect();
        return [box.scrollHeight <= box.clientHeight + 1, r.top >= -0.5,
                r.top + 2 * parseFloat(getComputedStyle(box).lineHeight) <= innerHeight];'''

    def test_for_fingers_and_zoom_one_column_of_large_targets(self):
        # Phones and tablets with touch, upright and on their side; a 1280-pixel-wide browser at
        # 400 % zoom; a browser window just wider than the window, with its scroll bar.
        for width, height, touch in ((360, 640, True), (640, 360, True), (768, 1024, True),
                                     (1024, 768, True), (320, 256, False), (470, 250, False)):
            with self.subTest(width=width, height=height, touch=touch):
                self.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height,
                         deviceScaleFactor=2, mobile=touch)
                self.cdp('Emulation.setTouchEmulationEnabled', enabled=touch, maxTouchPoints=5)
                browsers.open_page(self.driver, f'file://{SITE}/index.html')
                self.assertEqual(self.js('return matchMedia("(any-pointer: coarse)").matches'),
                                 touch)
                self.assertEqual(self.js(self.FINGER_PROBLEMS), [])
                self.assertEqual(self.captions_whole(), [])
                # A tap on the last painter, then on the last title: the result in view, whole.
                browsers.click_at_middle(self.driver, browsers.PAINTER_BUTTON, 15)
                self.assertEqual(self.shown_lines(), result_lines(15))
                self.assertEqual(self.js(self.RESULT_IN_VIEW), [True, True, True])
                self.click_title(len(TITLES) - 1)
                painter = painter_of(TITLES[-1])
                browsers.wait_until(lambda: self.chosen() == painter, 'the title\'s painter')
                self.assertEqual(self.shown_lines(), result_lines(painter))
                self.assertEqual(self.js(self.RESULT_IN_VIEW), [True, True, True])

    def test_with_a_fine_pointer_and_room_the_window_keeps_its_size(self):
        # Just wide enough for the window and a scroll bar: the window as the table has it.
        self.cdp('Emulation.setDeviceMetricsOverride', width=481, height=300,
                 deviceScaleFactor=1, mobile=False)
        browsers.open_page(self.driver, f'file://{SITE}/index.html')
        self.assertRect(self.rect('.kartini-window'), [0, 0, *WINDOW_SIZE])
        self.assertRect(self.rect('.kartini-option', 15), RECTANGLES['Option1(15)'])

    def test_phone_screen_and_double_zoom_keep_the_window_whole_and_usable(self):
        # A 360 x 640 phone; a 720 x 500 browser window at 200 % zoom is 360 x 250 pixels of page.
        # The last: a page just wider than the window, whose scroll bar leaves less than its width.
        for width, height, scale in ((360, 640, 3), (360, 250, 2), (230, 400, 2), (470, 250, 1)):
            with self.subTest(width=width, height=height, scale=scale):
                self.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height,
                         deviceScaleFactor=scale, mobile=width == 360 and height == 640)
                browsers.open_page(self.driver, f'file://{SITE}/index.html')
                self.assertFitsTheWidth()
                # Tapped where it is seen: on a tall phone the result stays at the top of the
                # screen, over the painters scrolled under it.
                browsers.click_at_middle(self.driver, browsers.PAINTER_BUTTON, 6)
                self.assertEqual(self.shown_lines(), result_lines(6))
                self.click_title(TITLES.index('Мона Лиза'))
                browsers.wait_until(lambda: self.chosen() == 10, 'Leonardo chosen')
                self.assertEqual(self.shown_lines(), result_lines(10))


class Paper(PageTest):
    """The page printed on A4 by Chromium, read back from the PDF with pdftotext."""

    def printed(self):
        """The text of each printed page."""
        pdf = base64.b64decode(self.cdp('Page.printToPDF', paperWidth=8.27, paperHeight=11.69,
                                         printBackground=True)['data'])
        text = subprocess.run(['pdftotext', '-layout', '-', '-'], input=pdf, check=True,
                              capture_output=True).stdout.decode('utf-8')
        return [page for page in text.split('\f') if page.strip()]

    @staticmethod
    def words(text):
        return ' '.join(text.split())

    def test_after_a_choice_the_heading_the_painter_and_the_whole_result_on_one_page(self):
        # Goya's result is the longest, nine lines; Diego Velazquez's one of seven.
        for painter in (15, 4):
            with self.subTest(painter=painter):
                self.option_boxes()[painter].click()
                self.assertEqual(self.shown_lines(), result_lines(painter))
                pages = self.printed()
                self.assertEqual(len(pages), 1)
                lines = [line.strip() for line in pages[0].splitlines() if line.strip()]
                self.assertEqual(lines[:2], ['Изобразително изкуство - художници, картини',
                                             'Художници: ' + PAINTERS[painter].strip()])
                self.assertEqual(lines[2:], [line.rstrip(' ') for line in result_lines(painter)])

    def test_before_a_choice_the_assignment(self):
        pages = self.printed()
        self.assertEqual(len(pages), 1)
        self.assertEqual(self.words(pages[0]), self.words(
            'Изобразително изкуство - художници, картини ' + assignment_text()))


class Served(PageTest):

    def test_from_a_web_server_it_installs_and_then_opens_offline(self):
        with browsers.web_server(SITE) as address:
            browsers.open_page(self.driver, address + 'index.html')
            self.option_boxes()[3].click()
            self.assertEqual(self.shown_lines(), result_lines(3))
            # As the browser fetches it for an install: the page's policy lets it fetch nothing.
            loaded = self.cdp('Page.getAppManifest')
            self.assertEqual(loaded['errors'], [])
            manifest = json.loads(loaded['data'])
            self.assertEqual(manifest['short_name'], 'Картини')
            self.assertTrue(any(icon['src'] == 'icon-192.png' for icon in manifest['icons']))
            self.assertEqual(manifest['id'], './index.html')
            self.assertIn({'src': 'icon-maskable-512.png', 'sizes': '512x512',
                           'type': 'image/png', 'purpose': 'maskable'}, manifest['icons'])
            self.driver.set_script_timeout(browsers.PATIENCE)
            self.assertTrue(self.driver.execute_async_script(
                'const done = arguments[arguments.length - 1];'
                'navigator.serviceWorker.ready.then((r) => done(!!r.active))'))
        # The server is gone: the service worker gives the whole site from its cache.
        browsers.open_page(self.driver, address + 'index.html')
        self.option_boxes()[12].click()
        self.assertEqual(self.shown_lines(), result_lines(12))
        self.assertEqual(self.driver.title, TITLE)
        # The page above may as well have come from the browser's own HTTP cache, which keeps no
        # promise: the service worker's cache, the only one, holds every file of the site (and the
        # site's address, which gives its page) exactly as the folder does.
        self.assertEqual(self.cached_site(), (self.cache_name(), self.site_files()))

    @staticmethod
    def cache_name():
        """The cache that the site's service worker fills, as the build named it."""
        with open(os.path.join(SITE, 'service-worker.js'), encoding='utf-8') as script:
            return re.search(r"const CACHE = '([^']+)';", script.read()).group(1)

    @staticmethod
    def site_files():
        """Each file of the site (the service worker's script aside: the browser keeps that one
        itself) by its address relative to the site, with the SHA-256 of its content."""
        def digest(name):
            with open(os.path.join(SITE, name), 'rb') as file:
                return hashlib.sha256(file.read()).hexdigest()
        files = {name: digest(name) for name in os.listdir(SITE) if name != 'service-worker.js'}
        files['./'] = files['index.html']
        return files

    def cached_site(self):
        """The page's caches' names, if only one, and what that cache gives for each of the site's
        addresses: the SHA-256 of the content, or None."""
        self.driver.set_script_timeout(browsers.PATIENCE)
        return tuple(self.driver.execute_async_script('''
            const [names, done] = arguments;
            (async () => {
              const kept = await caches.keys();
              if (kept.length !== 1) {
                return [kept, null];
              }
              const cache = await caches.open(kept[0]);
              const found = {};
              for (const name of names) {
                const response = await cache.match(new URL(name, location.href).href);
                found[name] = null;
                if (response) {
                  const body = await response.arrayBuffer();
                  const digest = await crypto.subtle.digest('SHA-256', body);
                  found[name] = [...new Uint8Array(digest)]
                      .map((byte) => byte.toString(16).padStart(2, '0')).join('');
                }
              }
              return [kept[0], found];
            })().then(done, (error) => done([String(error), null]));''', sorted(self.site_files())))

    def test_from_a_file_nothing_fails_to_load(self):
        self.option_boxes()[0].click()
        self.assertEqual(self.shown_lines(), result_lines(0))
        problems = [entry['message'] for entry in self.driver.get_log('browser')
                    if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(problems, [])


class Privacy(unittest.TestCase):
    """Served from a web server, used, installed and then opened offline, the page asks for
    nothing but the site's own files, connects nowhere else, and keeps nothing about its user:
    no cookie, no local or session storage, no database; its only store is the service worker's
    copy of the site's own files. Chromium's own record of the network (its net log) says what
    was asked for and by whom: the page, its service worker or the browser itself."""

    # The kinds of storage that may hold anything once the page has run, as Chromium names them.
    MAY_HOLD = {'cache_storage', 'service_workers'}

    def test_it_asks_only_for_its_own_files_and_keeps_only_their_copy(self):
        scratch = tempfile.mkdtemp(prefix='kartini-privacy-')
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        net_log = os.path.join(scratch, 'net-log.json')
        with browsers.chromium(net_log=net_log) as driver:
            with browsers.web_server(SITE) as address:
                browsers.open_page(driver, address + 'index.html')
                self.use(driver)
                driver.set_script_timeout(browsers.PATIENCE)
                self.assertTrue(driver.execute_async_script(
                    'const done = arguments[arguments.length - 1];'
                    'navigator.serviceWorker.ready.then((r) => done(!!r.active))'))
            browsers.open_page(driver, address + 'index.html')  # offline, from the copy
            self.use(driver)
            kept = self.kept(driver, address)
        own = {address + name for name in os.listdir(SITE)} | {address}
        self.assertEqual(kept['cookies'], [])
        self.assertEqual(kept['page'].pop('cookie'), '')
        self.assertEqual(kept['page'].pop('local storage'), 0)
        self.assertEqual(kept['page'].pop('session storage'), 0)
        self.assertEqual(kept['page'].pop('databases'), [])
        cached = kept['page'].pop('caches')
        self.assertEqual(len(cached), 1, cached)
        copied = next(iter(cached.values()))
        self.assertTrue(copied, 'the offline copy is empty')
        self.assertEqual(sorted(set(copied) - own), [])
        self.assertEqual(kept['page'], {})  # nothing unchecked
        self.assertEqual(sorted(kept['storage'] - self.MAY_HOLD), [])
        origin = address[:-1]
        asked, looked_up = self.network(net_log, origin)
        self.assertIn(address + 'index.html', asked.get(origin, set()))
        self.assertEqual(sorted(asked.pop(origin) - own), [])
        self.assertEqual(asked, {})  # no request made for anyone else
        self.assertEqual(sorted(looked_up - {origin}), [])

    @staticmethod
    def use(driver):
        """A few choices: painters by clicks, titles by the keyboard."""
        for painter in (3, 10, 15):
            browsers.click_at_middle(driver, browsers.PAINTER_BUTTON, painter)
        browsers.press(driver, Keys.TAB, Keys.HOME, Keys.ARROW_DOWN)
        browsers.wait_until(lambda: browsers.page_state(driver)['selected'] == TITLES[1],
                            'the second title chosen')

    @staticmethod
    def kept(driver, address):
        """Whatever the site keeps: the browser's cookies, the page's stores, and the kinds of
        storage that hold anything for the site's origin."""
        page = driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            (async () => {
              const caches_ = {};
              for (const name of await caches.keys()) {
                const cache = await caches.open(name);
                caches_[name] = (await cache.keys()).map((request) => request.url);
              }
              return {'cookie': document.cookie, 'local storage': localStorage.length,
                      'session storage': sessionStorage.length,
                      'databases': (await indexedDB.databases()).map((d) => d.name),
                      'caches': caches_};
            })().then(done, (error) => done({'error': String(error)}));''')
        usage = driver.execute_cdp_cmd('Storage.getUsageAndQuota', {'origin': address[:-1]})
        return {'cookies': driver.execute_cdp_cmd('Network.getAllCookies', {})['cookies'],
                'page': page,
                'storage': {kind['storageType'] for kind in usage['usageBreakdown']
                            if kind['usage'] > 0}}

    @staticmethod
    def network(net_log, origin):
        """From Chromium's net log: the addresses asked for, by the origin that asked (the site's
        page and its service worker, or anyone they let in), and the hosts looked up for the
        site, which a hint to connect early would add. The browser's own requests name no origin (the navigations WebDriver asks for, and
        its checks for updates and accounts, which the page has no part in): they are left out."""
        with open(net_log, encoding='utf-8') as file:
            log = json.load(file)
        kinds = {number: name for name, number in log['constants']['logEventTypes'].items()}
        site = origin.rsplit(':', 1)[0] + ' '  # as a request's network key names it
        asked, looked_up, browsers_own = {}, set(), set()
        for event in log['events']:
            kind, parameters = kinds.get(event['type']), event.get('params', {})
            initiator = parameters.get('initiator', 'not an origin')
            if kind == 'URL_REQUEST_START_JOB' and 'url' in parameters:  # not its end
                if initiator == 'not an origin':
                    browsers_own.add('/'.join(parameters['url'].split('/')[:3]))
                else:
                    asked.setdefault(initiator, set()).add(parameters['url'])
            elif (kind == 'HOST_RESOLVER_MANAGER_REQUEST'
                  and parameters.get('network_anonymization_key', '').startswith(site)):
                looked_up.add(parameters['host'])
        # A lookup for the site's sake of a host that the browser asked for itself is the
        # browser's: its form filling asks its server about the page's form.
        return asked, looked_up - browsers_own


# The message where the result would be when the program cannot start.
NO_WEBASSEMBLY = ('Браузърът не може да стартира програмата: WebAssembly е изключен или не се '
                  'поддържа.')


class Policy(PageTest):
    """The page's Content-Security-Policy, with a listener for its reports installed before the
    page's first script, from a file and from a web server."""

    def setUp(self):
        super().setUp()
        self.listener = self.cdp('Page.addScriptToEvaluateOnNewDocument',
                                 source=browsers.VIOLATION_LISTENER)['identifier']

    def tearDown(self):
        self.cdp('Page.removeScriptToEvaluateOnNewDocument', identifier=self.listener)

    def violations(self):
        return self.js('return window.kartiniViolations')

    def test_the_page_works_under_its_policy_and_breaks_none_of_it(self):
        with browsers.web_server(SITE) as server:
            for address in (f'file://{SITE}/index.html', server + 'index.html'):
                with self.subTest(address=address):
                    browsers.open_page(self.driver, address)
                    self.assertEqual(self.violations(), [])
                    style_attributes = self.js('return document.querySelectorAll("[style]")'
                                               '.length')
                    self.assertEqual(browsers.content_policy_problems(
                        browsers.content_policy(self.driver), style_attributes), [])
                    self.option_boxes()[7].click()
                    self.assertEqual(self.shown_lines(), result_lines(7))
                    if address.startswith('http'):
                        # The service worker and the manifest, as an install loads them.
                        self.driver.set_script_timeout(browsers.PATIENCE)
                        self.assertTrue(self.driver.execute_async_script(
                            'const done = arguments[arguments.length - 1];'
                            'navigator.serviceWorker.ready.then((r) => done(!!r.active))'))
                        self.assertEqual(self.cdp('Page.getAppManifest')['errors'], [])
                    self.assertEqual(self.violations(), [])
                    # The listener hears what the policy refuses: a script and a style attribute
                    # added by anyone but the page's own script.
                    self.assertEqual(self.js(browsers.REFUSED), [False, False])
                    self.assertEqual(sorted(v.split()[0] for v in self.violations()),
                                     ['script-src-elem', 'style-src-attr'])

    def test_without_webassembly_the_text_box_says_so_and_the_controls_still_work(self):
        # V8 without its compilers has no WebAssembly: this Chromium (156) takes --noexpose_wasm
        # for a flag it does not know, and keeps WebAssembly.
        with browsers.chromium(arguments=['--js-flags=--jitless']) as driver:
            driver.get(f'file://{SITE}/index.html')
            browsers.wait_until(lambda: driver.execute_script(
                'return document.readyState === "complete"'), 'the page loaded')
            self.assertFalse(driver.execute_script('return typeof WebAssembly === "object"'))
            self.assertEqual(browsers.page_state(driver)['text'], NO_WEBASSEMBLY)
            browsers.click_at_middle(driver, browsers.PAINTER_BUTTON, 4)
            browsers.click_at_middle(driver, browsers.TITLE_IN_LIST, 2)
            state = browsers.page_state(driver)
            self.assertEqual((state['chosen'], state['selected'], state['text']),
                             (4, TITLES[2], NO_WEBASSEMBLY))


class History(PageTest):
    """Back, Forward and reload after a choice: the page shows the choice with its own result, or
    the start state, from the browser's back-forward cache or loaded anew."""

    def assertWhole(self, what):
        browsers.wait_until(lambda: self.js(
            'return document.documentElement.dataset.kartini === "ready"'), 'the page ready')
        state = self.state()
        self.assertEqual(browsers.whole_state_problems(state), [], what)
        return state

    def choose(self, painter, title=None):
        self.option_boxes()[painter].click()
        if title is not None:
            self.click_title(TITLES.index(title))
            browsers.wait_until(lambda: self.selected() == title, 'the title selected')
        self.assertEqual(browsers.whole_state_problems(self.state()), [])

    def test_back_forward_and_reload_after_a_choice(self):
        with browsers.web_server(SITE) as server:
            for base in (f'file://{SITE}/', server):
                with self.subTest(base=base):
                    self.driver.get(base + 'icon.svg')
                    browsers.open_page(self.driver, base + 'index.html')
                    self.choose(5)
                    self.choose(9, [t for t, p in window_cases.PAINTINGS if p == 9][0])
                    self.driver.get(base + 'icon-192.png')
                    self.driver.back()
                    self.assertWhole('Back to the page')
                    self.choose(2)
                    self.driver.back()  # to the picture before the page
                    self.driver.forward()
                    self.assertWhole('Forward to the page')
                    self.choose(12)
                    self.driver.refresh()
                    self.assertWhole('the page reloaded')

    def test_back_to_a_page_loaded_anew(self):
        # Without the back-forward cache the browser loads the page anew, and would give back the
        # controls' state on its own.
        with browsers.chromium(arguments=['--disable-features=BackForwardCache']) as driver, \
                browsers.web_server(SITE) as server:
            for base in (f'file://{SITE}/', server):
                with self.subTest(base=base):
                    browsers.open_page(driver, base + 'index.html')
                    browsers.click_at_middle(driver, browsers.PAINTER_BUTTON, 6)
                    browsers.click_at_middle(driver, browsers.TITLE_IN_LIST, TITLES.index(
                        [t for t, p in window_cases.PAINTINGS if p == 6][0]))
                    driver.get(base + 'icon-192.png')
                    driver.back()
                    browsers.wait_until(lambda: driver.execute_script(
                        'return document.documentElement.dataset.kartini === "ready"'),
                        'the page ready')
                    state = browsers.page_state(driver)
                    self.assertEqual(browsers.whole_state_problems(state), [])


class QuietSelection(PageTest):
    """The selected title while the list has not the focus, on the screen's own pixels: apart from
    the list at 3:1 or more, its text at 4.5:1 on it; and with the focus a fill at 3:1 from that
    one."""

    def shot(self, element):
        rect = self.js('const r = arguments[0].getBoundingClientRect();'
                       'return {x: r.left + 1, y: r.top + 1, width: r.width - 2,'
                       '        height: r.height - 2, scale: 1}', element)
        data = self.cdp('Page.captureScreenshot', format='png', clip=rect)['data']
        return browsers.png_pixels(base64.b64decode(data))[2]

    def test_the_quiet_selection_stands_out_light_and_dark(self):
        painter = PAINTERS.index('Леонардо да Винчи')
        position = TITLES.index(last_title(painter))
        for scheme in ('light', 'dark'):
            with self.subTest(scheme=scheme):
                self.cdp('Emulation.setEmulatedMedia',
                         features=[{'name': 'prefers-color-scheme', 'value': scheme}])
                browsers.open_page(self.driver, f'file://{SITE}/index.html')
                browsers.click_at_middle(self.driver, browsers.PAINTER_BUTTON, painter)
                self.assertEqual((self.focused(), self.selected()),
                                 (f'Option1({painter})', TITLES[position]))
                options = self.js('return document.querySelector("select:not([hidden])")'
                                  '.options')
                quiet, beside = self.shot(options[position]), self.shot(options[position - 1])
                self.press(Keys.TAB)
                self.assertEqual(self.focused(), 'List1(0)')
                focused = self.shot(options[position])
                self.assertContrasts(quiet, beside, focused, scheme)

    def assertContrasts(self, quiet, beside, focused, what):
        ratios, colours = browsers.selection_contrasts(quiet, beside, focused)
        for name, least in browsers.SELECTION_CONTRASTS:
            self.assertGreaterEqual(ratios[name], least, f'{what}, {name}: {colours}')

    def test_the_quiet_selection_stands_out_in_firefox_light_and_dark(self):
        # The pictures from Firefox, taken by firefox_selection.mjs beside the npm packages.
        helper = os.path.join(os.path.dirname(AXE_SCRIPT), '..', '..', 'firefox_selection.mjs')
        painter = PAINTERS.index('Леонардо да Винчи')
        position = TITLES.index(last_title(painter))
        for scheme in ('light', 'dark'):
            with self.subTest(scheme=scheme):
                taken = json.loads(subprocess.run(
                    ['node', helper, SITE, str(painter), str(position), scheme], check=True,
                    capture_output=True, text=True, timeout=browsers.PATIENCE * 4).stdout)
                self.assertEqual((taken['quietState'], taken['focusedState']),
                                 (['INPUT', position], ['SELECT', position]))
                pixels = [browsers.png_pixels(base64.b64decode(taken[shot]))[2]
                          for shot in ('quiet', 'beside', 'focused')]
                self.assertContrasts(*pixels, f'Firefox, {scheme}')


if __name__ == '__main__':
    SITE, AXE_SCRIPT = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)

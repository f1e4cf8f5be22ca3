#!/usr/bin/python3
"""Takes a picture of the web edition's window in headless Chromium at 100 % zoom, after a click on
"Леонардо да Винчи", the same moment as the desktop program's picture.
    screenshot.py SITE_FOLDER PICTURE.png [light|dark]"""

import base64
import sys

import browsers
from browsers import window_cases


def main():
    site, picture = sys.argv[1], sys.argv[2]
    scheme = sys.argv[3] if len(sys.argv) > 3 else 'light'
    with browsers.chromium(width=800, height=800) as driver:
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
            'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
        browsers.open_page(driver, f'file://{site}/index.html')
        painter = window_cases.PAINTERS.index('Леонардо да Винчи')
        browsers.click_at_middle(driver, browsers.PAINTER_BUTTON, painter)
        # The picture is of the page showing the painter's paintings, as the table has them.
        browsers.wait_until(lambda: window_cases.lines_of(browsers.page_state(driver)['text']) ==
                            window_cases.result_lines(painter), 'the painter\'s paintings shown')
        # Two frames: the text the click wrote, laid out and painted.
        driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)))')
        window = driver.execute_script(
            'const r = document.querySelector(".kartini-window").getBoundingClientRect();'
            'return {x: r.left, y: r.top, width: r.width, height: r.height, scale: 1}')
        shot = driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'clip': window})
        with open(picture, 'wb') as out:
            out.write(base64.b64decode(shot['data']))


if __name__ == '__main__':
    main()

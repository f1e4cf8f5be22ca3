#!/usr/bin/python3
"""Takes a picture of the web edition in headless Chromium after a click (or a tap) on "Леонардо да
Винчи", the same moment as the desktop program's picture: the window at 100 % zoom (light or dark),
a phone and a tablet with touch, a 1280-pixel-wide browser at 400 % zoom, the window in forced
colours, and the page printed on A4 (a PDF drawn by pdftoppm).
    screenshot.py SITE_FOLDER PICTURE.png [light|dark|phone|tablet|zoom|forced|paper]"""

import base64
import os
import subprocess
import sys
import tempfile

import browsers
from browsers import window_cases

# The screens, as CSS pixels wide and high, pixels per CSS pixel and touch.
SCREENS = {'phone': (360, 640, 2, True), 'tablet': (768, 1024, 1, True),
           'zoom': (320, 256, 4, False)}


def main():
    site, picture = sys.argv[1], sys.argv[2]
    kind = sys.argv[3] if len(sys.argv) > 3 else 'light'
    with browsers.chromium(width=800, height=800) as driver:
        def cdp(command, **parameters):
            return driver.execute_cdp_cmd(command, parameters)
        scheme = 'dark' if kind == 'dark' else 'light'
        forced = 'active' if kind == 'forced' else 'none'
        features = [{'name': 'prefers-color-scheme', 'value': scheme},
                    {'name': 'forced-colors', 'value': forced}]
        cdp('Emulation.setEmulatedMedia', features=features)
        if kind in SCREENS:
            width, height, scale, touch = SCREENS[kind]
            cdp('Emulation.setDeviceMetricsOverride', width=width, height=height,
                deviceScaleFactor=scale, mobile=touch)
            cdp('Emulation.setTouchEmulationEnabled', enabled=touch, maxTouchPoints=5)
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
        if kind == 'paper':
            pdf = cdp('Page.printToPDF', paperWidth=8.27, paperHeight=11.69)['data']
            with tempfile.TemporaryDirectory() as folder:
                printed = os.path.join(folder, 'page.pdf')
                with open(printed, 'wb') as out:
                    out.write(base64.b64decode(pdf))
                subprocess.run(['pdftoppm', '-png', '-r', '60', '-singlefile', printed,
                                os.path.splitext(picture)[0]], check=True)
            return
        if kind in SCREENS:
            shot = cdp('Page.captureScreenshot', format='png')
        else:
            window = driver.execute_script(
                'const r = document.querySelector(".kartini-window").getBoundingClientRect();'
                'return {x: r.left, y: r.top, width: r.width, height: r.height, scale: 1}')
            shot = cdp('Page.captureScreenshot', format='png', clip=window)
        with open(picture, 'wb') as out:
            out.write(base64.b64decode(shot['data']))


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""Runs a test program built for the web in a page of headless Chromium: opens PAGE, waits for the
program to say it is done, prints what it printed and exits with its status.
    run_page_program.py PAGE"""

import sys

import browsers


def main():
    page = sys.argv[1]
    with browsers.chromium() as driver:
        driver.get(f'file://{page}')
        status = browsers.wait_until(
            lambda: driver.execute_script(
                'return window.kartiniTestsDone === undefined ? null : [window.kartiniTestsDone]'),
            'the test program to end', patience=120)[0]
        print('\n'.join(driver.execute_script('return window.kartiniOutput')))
        for entry in driver.get_log('browser'):
            if entry['level'] == 'SEVERE':
                print('browser:', entry['message'])
                status = status or 1
    return status


if __name__ == '__main__':
    sys.exit(main())

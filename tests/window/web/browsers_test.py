#!/usr/bin/python3
"""The browser tests' contrast ratio (browsers.contrast) against pairs whose ratios are published
and known: if the formula were wrong, the page's focus check would pass or fail for the wrong
reason."""

import unittest

import browsers

WHITE = 'rgb(255, 255, 255)'

# Foreground on white, as the browser writes colours, and the known ratio to two decimals.
KNOWN_ON_WHITE = (
    ('rgb(0, 0, 0)', 21.0),  # black
    ('rgb(119, 119, 119)', 4.48),  # #777777, just short of 4.5
    ('rgb(118, 118, 118)', 4.54),  # #767676, the lightest grey that reaches 4.5
    ('rgb(255, 0, 0)', 4.0),  # red
    ('rgb(0, 0, 255)', 8.59),  # blue
    ('rgb(255, 255, 255)', 1.0),  # white
)


class Contrast(unittest.TestCase):
    def test_known_pairs_on_white_either_way_round(self):
        for colour, ratio in KNOWN_ON_WHITE:
            with self.subTest(colour=colour):
                self.assertAlmostEqual(browsers.contrast(colour, WHITE), ratio, delta=0.005)
                self.assertAlmostEqual(browsers.contrast(WHITE, colour), ratio, delta=0.005)

    def test_luminance_runs_from_black_to_white(self):
        self.assertEqual(browsers.luminance('rgb(0, 0, 0)'), 0)
        self.assertAlmostEqual(browsers.luminance(WHITE), 1)


if __name__ == '__main__':
    unittest.main(verbosity=2)

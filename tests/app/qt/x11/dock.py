#!/usr/bin/python3
"""A panel such as a desktop's: a dock window that reserves a strip along one edge of the screen
(_NET_WM_STRUT_PARTIAL), for as long as it runs. Prints "ready" once it is mapped.

    dock.py top|bottom|left|right THICKNESS
"""

import sys
import time

from Xlib import X, Xatom, display


def main():
    edge, thickness = sys.argv[1], int(sys.argv[2])
    x = display.Display()
    screen = x.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    geometry = {
        "top": (0, 0, width, thickness),
        "bottom": (0, height - thickness, width, thickness),
        "left": (0, 0, thickness, height),
        "right": (width - thickness, 0, thickness, height),
    }[edge]
    # left, right, top, bottom, then the start and end of each along its edge.
    strut = {
        "left": [thickness, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0],
        "right": [0, thickness, 0, 0, 0, 0, 0, height - 1, 0, 0, 0, 0],
        "top": [0, 0, thickness, 0, 0, 0, 0, 0, 0, width - 1, 0, 0],
        "bottom": [0, 0, 0, thickness, 0, 0, 0, 0, 0, 0, 0, width - 1],
    }[edge]
    window = screen.root.create_window(*geometry, 0, screen.root_depth,
                                       background_pixel=screen.black_pixel)
    window.change_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                           [x.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
    window.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
    window.change_property(x.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut[:4])
    window.map()
    x.sync()
    print("ready", flush=True)
    while True:
        time.sleep(60)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Turns the program's XPM icon into a Windows .ico: one 256-colour image of the XPM's size.

    xpm_to_ico.py ICON.xpm OUTPUT.ico

The XPM's colours become the first palette entries, in the order the XPM lists them; the rest of
the 256 stay black. A "None" pixel is transparent: palette entry 0 in the colour image and a set
bit in the mask.
"""

import re
import struct
import sys

PALETTE_SIZE = 256


def read_xpm(path):
    with open(path, encoding="ascii") as source:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', source.read())
    width, height, colour_count, chars_per_pixel = (int(n) for n in strings[0].split()[:4])
    colours = {}
    for line in strings[1 : 1 + colour_count]:
        key, rest = line[:chars_per_pixel], line[chars_per_pixel:].split()
        value = rest[rest.index("c") + 1]
        colours[key] = None if value.lower() == "none" else int(value.lstrip("#"), 16)
    rows = strings[1 + colour_count : 1 + colour_count + height]
    if len(rows) != height or any(len(row) != width * chars_per_pixel for row in rows):
        sys.exit(f"{path}: the pixel rows do not match the {width} x {height} header")
    pixels = [
        [row[x * chars_per_pixel : (x + 1) * chars_per_pixel] for x in range(width)]
        for row in rows
    ]
    return width, height, colours, pixels


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def ico_bytes(width, height, colours, pixels):
    opaque = [key for key, rgb in colours.items() if rgb is not None]
    if len(opaque) > PALETTE_SIZE - 1:
        sys.exit(f"{len(opaque)} colours do not fit a 256-colour palette")
    # Entry 0 stays for transparent pixels, so no opaque colour is mistaken for it.
    index = {key: i + 1 for i, key in enumerate(opaque)}
    palette = bytearray(PALETTE_SIZE * 4)
    for key, i in index.items():
        rgb = colours[key]
        palette[i * 4 : i * 4 + 3] = bytes((rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16))

    colour_rows, mask_rows = [], []
    for row in reversed(pixels):  # bottom-up, as bitmaps are stored
        colour_rows.append(padded(bytes(index.get(key, 0) for key in row)))
        mask = 0
        for key in row:
            mask = (mask << 1) | (colours[key] is None)
        mask <<= -width % 8
        mask_rows.append(padded(mask.to_bytes((width + 7) // 8, "big")))
    image_bits = b"".join(colour_rows) + b"".join(mask_rows)

    # The header's height counts the colour image and the mask.
    header = struct.pack(
        "<IiiHHIIiiII", 40, width, height * 2, 1, 8, 0, len(image_bits), 0, 0, PALETTE_SIZE, 0
    )
    image = header + bytes(palette) + image_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack(
        "<BBBBHHII", width % 256, height % 256, 0, 0, 1, 8, len(image), 6 + 16
    )
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: xpm_to_ico.py ICON.xpm OUTPUT.ico")
    with open(sys.argv[2], "wb") as output:
        output.write(ico_bytes(*read_xpm(sys.argv[1])))


if __name__ == "__main__":
    main()

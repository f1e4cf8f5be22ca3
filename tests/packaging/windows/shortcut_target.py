"""Checks a Windows shortcut (.lnk) made by the installer: its target is TARGET and its icon is
the icon the installer put in place for the product (an .ico file, not the shell's default).

    shortcut_target.py SHORTCUT.lnk TARGET

Reads the shell link's fixed header, its item list and its link information (the local base
path), and the icon location among its strings, as Microsoft's [MS-SHLLINK] lays them out.
"""

import struct
import sys

HAS_ID_LIST = 0x1
HAS_LINK_INFO = 0x2
HAS_NAME = 0x4
HAS_RELATIVE_PATH = 0x8
HAS_WORKING_DIR = 0x10
HAS_ARGUMENTS = 0x20
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80


def read(path):
    with open(path, "rb") as link:
        data = link.read()
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 76:
        sys.exit(f"{path}: not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    offset = 76
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags, _, base_offset = struct.unpack_from("<5I", data, offset)
        if info_flags & 1:  # a local path
            if header_size >= 0x24:
                unicode_offset = struct.unpack_from("<I", data, offset + 28)[0]
                end = data.index(b"\0\0", offset + unicode_offset)
                target = data[offset + unicode_offset : end + (end - offset - unicode_offset) % 2].decode("utf-16-le")
            else:
                end = data.index(b"\0", offset + base_offset)
                target = data[offset + base_offset : end].decode("cp1251")
        offset += size
    strings = {}
    for flag, name in (
        (HAS_NAME, "name"),
        (HAS_RELATIVE_PATH, "relative path"),
        (HAS_WORKING_DIR, "working directory"),
        (HAS_ARGUMENTS, "arguments"),
        (HAS_ICON_LOCATION, "icon"),
    ):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[offset : offset + count * width]
            strings[name] = raw.decode("utf-16-le" if width == 2 else "cp1251").rstrip("\0")
            offset += count * width
    return target, strings


def main(path, wanted):
    target, strings = read(path)
    print(f"shortcut: target {target!r}, {strings}")
    ok = target is not None and target.lower() == wanted.lower()
    ok = ok and strings.get("icon", "").lower().endswith("\\kartini.ico")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

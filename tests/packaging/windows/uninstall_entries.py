"""Prints "DisplayName|DisplayVersion|Publisher" for each product called Картини in a registry
export of the Uninstall key (the UTF-16 file that `reg export` writes); given value names, prints
"DisplayName|" and those values instead (numbers in decimal).

    uninstall_entries.py EXPORT.reg [NAME...]
"""

import re
import sys


def main(path, names):
    with open(path, encoding="utf-16") as export:
        text = export.read()
    names = names or ["DisplayVersion", "Publisher"]
    for section in re.split(r"\n(?=\[)", text):
        values = {
            name: re.sub(r"\\(.)", r"\1", value)
            for name, value in re.findall(r'^"([^"]+)"="((?:[^"\\]|\\.)*)"', section, re.MULTILINE)
        }
        for name, number in re.findall(r'^"([^"]+)"=dword:([0-9a-fA-F]{8})', section, re.MULTILINE):
            values[name] = str(int(number, 16))
        if values.get("DisplayName") == "Картини":
            print("|".join([values["DisplayName"]] + [values.get(name, "") for name in names]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])

"""Prints "DisplayName|DisplayVersion|Publisher" for each product called Картини in a registry
export of the Uninstall key (the UTF-16 file that `reg export` writes).

    uninstall_entries.py EXPORT.reg
"""

import re
import sys


def main(path):
    with open(path, encoding="utf-16") as export:
        text = export.read()
    for section in re.split(r"\n(?=\[)", text):
        values = dict(re.findall(r'^"([^"]+)"="((?:[^"\\]|\\.)*)"', section, re.MULTILINE))
        if values.get("DisplayName") == "Картини":
            print("|".join(values.get(name, "") for name in ("DisplayName", "DisplayVersion", "Publisher")))


if __name__ == "__main__":
    main(sys.argv[1])

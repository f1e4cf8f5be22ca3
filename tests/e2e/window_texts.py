"""The window's fixed texts, read from the program's window table header."""

import os
import re

_HEADER = os.path.join(os.path.dirname(__file__), "..", "..", "window", "window_layout.h")


def _lines(name):
    with open(_HEADER, encoding="utf-8") as header:
        block = header.read().split(name, 1)[1].split("};", 1)[0]
    return re.findall(r'"((?:[^"\\]|\\.)*)"', block)


ASSIGNMENT_STATEMENT = "\n".join(_lines("kAssignmentStatementLines =")) + "\n"
QUOTATION = "\n".join(_lines("kQuotationLines =")) + "\n"
assert ASSIGNMENT_STATEMENT.count("\n") == 22 and QUOTATION.count("\n") == 3

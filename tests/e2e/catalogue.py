"""The painters and paintings, read from the program's catalogue header, and the text the program
must show for each painter, built here on its own from those tables."""

import os
import re

_HEADER = os.path.join(os.path.dirname(__file__), "..", "..", "catalogue", "catalogue.h")


def _unescape(literal):
    return literal.replace('\\"', '"').replace("\\\\", "\\")


def _load():
    with open(_HEADER, encoding="utf-8") as header:
        source = header.read()
    captions_block = source.split("kPainterCaptions", 1)[1].split("};", 1)[0]
    captions = [_unescape(m) for m in re.findall(r'"((?:[^"\\]|\\.)*)"', captions_block)]
    paintings_block = source.split("kPaintings", 1)[1].split("}};", 1)[0]
    rows = [(_unescape(title), int(number)) for title, number in
            re.findall(r'\{"((?:[^"\\]|\\.)*)",\s*"(\d+)"\}', paintings_block)]
    return captions, rows


PAINTERS, PAINTINGS = _load()
TITLES = [title for title, _ in PAINTINGS]
assert len(PAINTERS) == 16 and len(PAINTINGS) == 70, "catalogue header not understood"


def painter_of(title):
    return PAINTINGS[TITLES.index(title)][1]


def result_lines(painter):
    return (["Избран художник: " + PAINTERS[painter], "Картини:"] +
            [title for title, number in PAINTINGS if number == painter])


def shown_result(painter):
    """The result as the text box shows it to a screen reader: one line each."""
    return "\n".join(result_lines(painter)) + "\n"


def last_painting(painter):
    return max(i for i, (_, number) in enumerate(PAINTINGS) if number == painter)

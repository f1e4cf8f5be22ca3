"""The painters and paintings, from the program's own tables, and the text the program must show
for each painter, built here on its own from those tables. The tables are read on first use, so
that listing the cases needs no build."""

import functools

import fixed_texts


@functools.cache
def _tables():
    texts = fixed_texts.tables()
    painters = texts["painters"]
    paintings = [(row["title"], row["painter"]) for row in texts["paintings"]]
    assert len(painters) == 16 and len(paintings) == 70, "the catalogue's tables are incomplete"
    return painters, paintings, [title for title, _ in paintings]


def __getattr__(name):
    """PAINTERS (captions by number), PAINTINGS ((title, painter) by list position), TITLES."""
    try:
        return _tables()[("PAINTERS", "PAINTINGS", "TITLES").index(name)]
    except ValueError:
        raise AttributeError(name) from None


def painter_of(title):
    _, paintings, titles = _tables()
    return paintings[titles.index(title)][1]


def result_lines(painter):
    painters, paintings, _ = _tables()
    return (["Избран художник: " + painters[painter], "Картини:"] +
            [title for title, number in paintings if number == painter])


def shown_result(painter):
    """The result as the text box shows it to a screen reader: one line each."""
    return "\n".join(result_lines(painter)) + "\n"


def last_painting(painter):
    _, paintings, _ = _tables()
    return max(i for i, (_, number) in enumerate(paintings) if number == painter)

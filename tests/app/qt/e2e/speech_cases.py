#!/usr/bin/python3
"""kartini with a screen reader: Orca in the private session, real keys and clicks, and what Orca
said between one gesture and the next, read from its debug log.

    speech_cases.py --program build/dev/app/qt/kartini CASE [--transcript FILE]
    speech_cases.py --list

Each gesture waits until Orca has said everything it must say about it; the checks then read
what Orca said after the gesture and before the next one. The result's notification leaves the
program a moment after the rest of a choice's events, so by the time Orca has said it, it has
said anything else the choice made it say (and that the checks must not find).
"""

import argparse
import datetime
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x_input  # noqa: E402
from cases import PAINTERS, TITLES, Kartini, painter_of, result_lines  # noqa: E402
from orca_session import Orca, start_window_manager  # noqa: E402
from session import Session, run_case  # noqa: E402

CASES = {}
LIST_ANNOUNCED = "List with 70 items."


def case(function):
    CASES[function.__name__] = function
    return function


def spoken_result(painter):
    """The notification Orca reads after a choice of the painter or one of the painter's titles."""
    lines = result_lines(painter)
    return "notification %s. %s %s" % (lines[0].rstrip(), lines[1],
                                        " ".join(line + "." for line in lines[2:]))


class Listener:
    """Gestures and what Orca said after each, until the next."""

    def __init__(self, app, orca):
        self.app = app
        self.orca = orca
        self.steps = []  # (gesture, start time)

    def do(self, gesture, action, until, what, checks=()):
        """Performs the gesture and waits until what Orca said since satisfies `until` (a
        predicate on the list of texts). The checks run on what Orca said after the gesture and
        before the next, once the case is over (verify)."""
        start = datetime.datetime.now()
        self.steps.append((gesture, start, list(checks)))
        action()
        said = self.orca.wait_for(lambda s: until([u.text.strip() for u in s]), what,
                                  since=start)
        return [u.text.strip() for u in said]

    def key(self, keys, until, what, checks=()):
        return self.do(keys, lambda: x_input.key(*keys.split()), until, what, checks)

    def verify(self):
        for index, (gesture, _, checks) in enumerate(self.steps):
            texts = self.said_after(index)
            for check in checks:
                check(texts, gesture)

    def said_after(self, index):
        """What Orca said after gesture `index` and before the next one."""
        start = self.steps[index][1]
        end = self.steps[index + 1][1] if index + 1 < len(self.steps) else None
        return [u.text.strip() for u in self.orca.utterances(start, end)]

    def transcript(self):
        lines = []
        for index, (gesture, _, _) in enumerate(self.steps):
            lines.append((gesture, self.said_after(index)))
        return lines


def chose(painter):
    """The notification of a choice of this painter or one of the painter's titles."""
    return spoken_result(painter)


def hears(*texts):
    """A predicate: Orca said each of these texts (whole utterances)."""
    return lambda said: all(text in said for text in texts)


def result_spoken(painter, passed=()):
    """A check: after the gesture the painter's result was spoken once, after any results of the
    painters a gesture of several keys passed on the way (`passed`, in order), each of which may
    have been spoken once or dropped for the newer one."""
    allowed = [spoken_result(p) for p in passed] + [spoken_result(painter)]

    def check(texts, gesture):
        notifications = [t for t in texts if t.startswith("notification")]
        order = [allowed.index(t) if t in allowed else -1 for t in notifications]
        assert order and order[-1] == len(allowed) - 1 and order == sorted(set(order)) \
            and -1 not in order, "notifications after %s: %r" % (gesture, notifications)

    return check


def not_said(text, why):
    """A check: the text was not spoken."""

    def check(texts, gesture):
        assert text not in texts, "%s: %s: %r" % (gesture, why, texts)

    return check


def said(text):
    """A check: the text was one of the utterances."""

    def check(texts, gesture):
        assert text in texts, "%s: %r not said: %r" % (gesture, text, texts)

    return check


def group_named(times):
    """A check: the painter group's name was said this many times (once on entering the group,
    not at all on moving inside it)."""

    def check(texts, gesture):
        count = sum("Художници" in t for t in texts)
        assert count == times, "%s: the group's name %d times, not %d: %r" % (
            gesture, count, times, texts)

    return check


# Orca read the list, as though the keyboard focus had gone there.
FOCUS_STAYED = not_said(LIST_ANNOUNCED, "Orca moved into the list")


def start(session):
    start_window_manager(session)
    orca = Orca(session)
    app = Kartini(session)
    listener = Listener(app, orca)
    # The window opens with the focus in the text box; Orca reads it.
    orca.wait_for(lambda said: any(u.text.startswith("Задание") for u in said),
                  "Orca to read the text box", since=None)
    return listener


# -- cases ---------------------------------------------------------------------------------


@case
def painter_keys_are_spoken(listener):
    """Tab into the painter group and Space: the painter's result is spoken and the focus stays
    on the button; each arrow to another painter speaks the button, its place in the group, and
    the new result; a run of arrows speaks at most the results it passes, the last one surely."""
    painters = PAINTERS
    listener.key("Tab", hears(painters[0] + ".", "1 of 16."), "the first painter",
                 [group_named(1)])
    listener.key("space", hears(chose(0)), "Dürer's result",
                 [result_spoken(0), FOCUS_STAYED,
                  not_said("Свети Йероним.", "the selected title was read as focused")])
    listener.key("Down", hears(painters[1] + ".", "2 of 16.", chose(1)), "Lautrec's result",
                 [result_spoken(1), FOCUS_STAYED, group_named(0)])
    listener.key("Down Down", hears("4 of 16.", chose(3)), "Turner's result",
                 [result_spoken(3, passed=[2]), FOCUS_STAYED])


@case
def list_keys_are_spoken(listener):
    """Entering the list says which title is selected, and where it stands; another title of the
    same painter is not followed by the result again; an arrow speaks the new title and its
    painter's result; leaving and entering again starts from the selected
    title; where-am-I says the title's place in the list."""
    selected = "Свети Йероним"
    first = TITLES[0]
    following = TITLES[1]
    painter = painter_of(following)
    place = "2 of 70."
    listener.key("Tab space", hears(chose(0)), "Dürer's result")
    listener.key("Tab", hears(LIST_ANNOUNCED, selected + ".",
                              "%d of 70." % (TITLES.index(selected) + 1)),
                 "the selected title")
    # Another of Dürer's titles: the text box keeps its text, and it is not told again.
    assert painter_of(first) == 0
    listener.key("Home", hears(first + ".", "1 of 70."), "Dürer's first title",
                 [not_said(chose(0), "the unchanged result told again")])
    listener.key("Down", hears(following + ".", place, chose(painter)),
                 "the next title and its result", [result_spoken(painter)])
    listener.key("shift+Tab", hears(PAINTERS[painter] + "."), "back to the painter",
                 [not_said(chose(painter), "the result again, though nothing was chosen")])
    listener.key("Tab", hears(LIST_ANNOUNCED, following + ".", place), "the selected title again")
    # Where am I (the keypad's Enter): the title and its place in the list.
    listener.key("KP_Enter", hears("list item.", following + ".", place), "where am I")


@case
def clicks_are_spoken(listener):
    """A click on a painter speaks the result and not the list; a click on a title speaks the
    title's painter and titles; so does a click on another painter after it. (Orca moves its
    point of focus to what the pointer clicked without always reading it; the notification says
    what the click brought.)"""
    app = listener.app
    listener.do("click Франсиско Гоя", lambda: app.click_painter(15), hears(chose(15)),
                "Goya's result", [result_spoken(15), FOCUS_STAYED])
    item = app.scroll_to("Мона Лиза")
    x, y = app.reader.centre(item)
    listener.do("click Мона Лиза", lambda: x_input.click(x, y), hears(chose(10)),
                "Leonardo's result", [result_spoken(10)])
    listener.do("click Рафаело", lambda: app.click_painter(12), hears(chose(12)),
                "Raphael's result", [result_spoken(12), FOCUS_STAYED])


def write_transcript(path, name, listener):
    """The gestures and what Orca said after each, as a Markdown table."""
    with open(path, "w", encoding="utf-8") as out:
        out.write("Case `%s`:\n\n| Key or click | Orca said |\n|---|---|\n" % name)
        for gesture, texts in listener.transcript():
            spoken = " / ".join("“%s”" % t.strip().replace("|", "\\|") for t in texts)
            out.write("| %s | %s |\n" % (gesture, spoken))


def main():
    if sys.argv[1:] == ["--list"]:  # for CMake, which makes one test of each case
        print("\n".join(CASES))
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--timeout", type=int, default=100,
                        help="seconds before the case is abandoned and its session closed")
    parser.add_argument("--transcript", help="write the gestures and what Orca said here")
    parser.add_argument("--keep-log", help="copy Orca's whole debug log here at the end")
    args = parser.parse_args()

    session = Session(args.program)
    listener = None

    def body():
        nonlocal listener
        listener = start(session)
        CASES[args.case](listener)
        listener.verify()
        if args.transcript:
            write_transcript(args.transcript, args.case, listener)

    def on_failure():
        if listener is not None:
            for gesture, texts in listener.transcript():
                print("  %s -> %r" % (gesture, texts))

    def before_close():
        if args.keep_log and listener is not None:
            shutil.copy(listener.orca.log_path, args.keep_log)

    return run_case(args.case, args.timeout, session, body, on_failure, before_close)


if __name__ == "__main__":
    sys.exit(main())

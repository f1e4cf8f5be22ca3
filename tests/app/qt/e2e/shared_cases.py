#!/usr/bin/python3
"""The behaviours every window shares (tests/support/window_cases.json), run against the built Qt
program: each case in a newly started program on a private X display with a window manager, with
real keys and clicks, and the window read back the way a screen reader reads it.

    shared_cases.py --program build/dev/app/qt/kartini CASE
    shared_cases.py --list

The texts the cases expect are the ones written by hand in the table.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))

import window_cases  # noqa: E402
import x_input  # noqa: E402
from cases import Kartini  # noqa: E402
from orca_session import start_window_manager  # noqa: E402
from screen_reader import PATIENCE  # noqa: E402
from session import Session, run_case  # noqa: E402

# What the table calls the controls, by what a screen reader finds.
TEXT_BOX, LIST = "Text1(0)", "List1(0)"
STATE_KEYS = ("focus", "chosen", "selected", "text", "box_name")
# The box's name while it shows the assignment, and from the first choice on.
ASSIGNMENT_NAME, RESULT_NAME = "Задание", "Резултат"


def option(painter):
    return "Option1(%d)" % painter


def one_or_none(found):
    """A single item as itself, none as None, several as the list (which no step expects)."""
    return found[0] if len(found) == 1 else (None if not found else found)


class QtWindow:
    """The adapter window_cases.run() drives: the running program, through real input and
    AT-SPI."""

    def __init__(self, app):
        self.app = app
        self.reader = app.reader

    def press(self, keys):
        x_input.key(*keys)

    def click_painter(self, painter):
        self.app.click_painter(painter)

    def click_title(self, title):
        self.app.click_title(title)

    def state(self):
        """Focus, chosen painter, selected title, the box's text and name, in one reading."""
        pyatspi = self.app.atspi
        buttons, button_states, paintings, list_states, box, box_states = \
            self.reader.controls()
        names = [option(number) for number in range(len(buttons))] + [LIST, TEXT_BOX]
        focused = [name for name, states in zip(names, button_states + [list_states, box_states])
                   if states.contains(pyatspi.STATE_FOCUSED)]
        text = box.queryText()
        return {
            "focus": one_or_none(focused),
            "chosen": one_or_none([number for number, states in enumerate(button_states)
                                   if states.contains(pyatspi.STATE_CHECKED)]),
            "selected": one_or_none(self.reader.selected_titles(paintings)),
            "text": text.getText(0, text.characterCount),
            "box_name": box.name,
        }


def rule_breaks(state):
    """What the window must keep after any step, whatever the step expects: the box is named
    for the assignment exactly while it shows it, and gives a screen reader its lines each
    ending in one line feed (the table compares lines, whatever their ends)."""
    found = []
    lines = window_cases.lines_of(state["text"])
    showing_assignment = lines == window_cases.ASSIGNMENT_STATEMENT_LINES
    wanted = ASSIGNMENT_NAME if showing_assignment else RESULT_NAME
    if state["box_name"] != wanted:
        found.append("box_name: %r while the box shows %s" % (
            state["box_name"], "the assignment" if showing_assignment else "a result"))
    if state["text"] != "".join(line + "\n" for line in lines):
        found.append("text: %r, not one line feed after each line" % state["text"])
    return found


def settle(expect, read, timeout=10 * PATIENCE, interval=0.02):
    """Reads the window until it meets the step and reads the same once more (so that no input
    was still on its way), or until time runs out; returns the last reading. A step's key that
    the reading lacks, or a broken rule, fails the step here."""
    missing = set(expect) - set(STATE_KEYS)
    if missing:
        raise AssertionError("the Qt window cannot read %s" % sorted(missing))
    deadline = time.monotonic() + timeout
    state = read()
    while time.monotonic() < deadline:
        if not window_cases.mismatches(expect, state):
            again = read()
            if again == state:
                break
            state = again
            continue
        time.sleep(interval)
        state = read()
    breaks = rule_breaks(state)
    if breaks:
        raise AssertionError("; ".join(breaks) + "; last seen: %r" % (state,))
    return state


def main():
    if sys.argv[1:] == ["--list"]:  # for CMake, which makes one test of each case
        print("\n".join(window_cases.CASE_NAMES))
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("case", choices=window_cases.CASE_NAMES)
    parser.add_argument("--program", required=True)
    parser.add_argument("--timeout", type=int, default=100,
                        help="seconds before the case is abandoned and its session closed")
    args = parser.parse_args()

    session = Session(args.program)

    def body():
        start_window_manager(session)
        window = QtWindow(Kartini(session))
        window_cases.run(window_cases.case(args.case), window, settle)

    return run_case(args.case, args.timeout, session, body)


if __name__ == "__main__":
    sys.exit(main())

"""The behaviours every window shares (window_cases.json beside this file), for the Python tests
of each window: the texts they expect, written by hand in the tests, and one way of running a case
against a window through a small adapter. A runner in another language reads the same file."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "window_cases.json"),
          encoding="utf-8") as _file:
    TABLE = json.load(_file)

PAINTERS = TABLE["painters"]
PAINTINGS = [tuple(row) for row in TABLE["paintings"]]
TITLES = [title for title, _ in PAINTINGS]
ASSIGNMENT_STATEMENT_LINES = TABLE["assignment_statement_lines"]
CASES = TABLE["cases"]
CASE_NAMES = [case["name"] for case in CASES]


def result_lines(painter):
    """The result's lines for a painter: the painter, the heading, the titles in list order."""
    return (["Избран художник: " + PAINTERS[painter], "Картини:"] +
            [title for title, number in PAINTINGS if number == painter])


def result_text(painter):
    """The result exactly as the program writes it, each line ending in CR LF."""
    return "".join(line + "\r\n" for line in result_lines(painter))


def assignment_text():
    return "".join(line + "\r\n" for line in ASSIGNMENT_STATEMENT_LINES)


def lines_of(text):
    """A text box's content as lines, whatever its line ends (a page keeps LF, Windows CR LF)."""
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def expected_lines(text):
    """The lines a step's 'text' stands for."""
    if text == "assignment":
        return list(ASSIGNMENT_STATEMENT_LINES)
    return result_lines(text["result_of"])


def case(name):
    return CASES[CASE_NAMES.index(name)]


def mismatches(expect, state):
    """What differs between a step's expectations and the window's state, as readable lines.
    `state` holds what the window shows: focus ("Text1(0)", "Option1(k)", "List1(0)" or another
    name), chosen (a painter's number or None), selected (a title or None), text (the box's
    content) and box_name; a key the window cannot read may be left out, and is then not
    compared."""
    found = []
    for key, wanted in expect.items():
        if key not in state:
            continue
        actual = state[key]
        if key == "text":
            wanted, actual = expected_lines(wanted), lines_of(actual)
        if actual != wanted:
            found.append(f"{key}: {actual!r}, expected {wanted!r}")
    return found


def run(case_to_run, window, settle=None):
    """Runs a case against a newly opened window. `window` presses keys (press(keys): xdotool's
    names in order), clicks (click_painter(number), click_title(title)) and reads its state
    (state(): a dict as mismatches() takes it). `settle(expect, read)` may wait until the state
    meets the step or time runs out, and may raise AssertionError for a check of its own; by
    default the state is read once. Raises AssertionError naming the case, the step and every
    difference."""
    for at, step in enumerate(case_to_run["steps"]):
        if "keys" in step:
            window.press(step["keys"])
        click = step.get("click", {})
        if "painter" in click:
            window.click_painter(click["painter"])
        if "title" in click:
            window.click_title(click["title"])
        expect = step["expect"]
        where = (f"{case_to_run['name']}, step {at + 1} "
                 f"({step.get('keys') or step.get('click') or 'at the start'})")
        try:
            state = settle(expect, window.state) if settle else window.state()
        except AssertionError as error:  # a settle's own check, named for the step
            raise AssertionError(f"{where}: {error}") from None
        differences = mismatches(expect, state)
        if differences:
            raise AssertionError(f"{where}: " + "; ".join(differences))


def settle_within(seconds, interval=0.05):
    """A settle for run(): reads the state until it meets the step or `seconds` have passed, and
    returns the last state read."""
    import time

    def settle(expect, read):
        deadline = time.monotonic() + seconds
        while True:
            state = read()
            if not mismatches(expect, state) or time.monotonic() > deadline:
                return state
            time.sleep(interval)

    return settle

#!/usr/bin/python3
"""kartini end to end: the built program in a private X display, driven by real pointer and key
events and read back the way a screen reader reads it.

    cases.py --program build/dev/app/qt/kartini CASE [--seed N] [--events N]
    cases.py --list

The texts the cases expect are written by hand: the painters, the paintings and the assignment
in tests/support/window_cases.json (which every window's tests share), the rest here.

Each case runs in a session of its own and fails with the last state the screen reader saw.
"""

import argparse
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))

import trace_check  # noqa: E402
import x_input  # noqa: E402
from screen_reader import wait_until  # noqa: E402
from session import Session, run_case  # noqa: E402
from window_cases import (ASSIGNMENT_STATEMENT_LINES, PAINTERS, PAINTINGS, TITLES,  # noqa: E402
                          result_lines)

# The hidden quotation box's lines, each with the blank it ends in.
QUOTATION_LINES = ["Неприятното в това да си първият, направил нещо по ",
                   "правилния начин, е, че никой не оценява колко трудно е ",
                   "било. "]


def box_text(lines):
    """A text box's content as it shows it to a screen reader: one line each."""
    return "".join(line + "\n" for line in lines)


def shown_result(painter):
    return box_text(result_lines(painter))


def painter_of(title):
    return PAINTINGS[TITLES.index(title)][1]


def last_painting(painter):
    """The list position of the painter's last painting, which a choice of the painter
    selects."""
    return max(i for i, (_, number) in enumerate(PAINTINGS) if number == painter)


ASSIGNMENT = box_text(ASSIGNMENT_STATEMENT_LINES)

CASES = {}
TRACED_CASES = set()


def case(function):
    CASES[function.__name__] = function
    return function


def traced(function):
    """The case's program runs under strace, its log at args.trace_log."""
    TRACED_CASES.add(function.__name__)
    return function


class Kartini:
    """The running program, its window on the X display and its screen-reader view."""

    def __init__(self, session, wrapper=None, env=None):
        import pyatspi  # only now: it finds the accessibility bus through the session's bus
        from screen_reader import ScreenReader

        self.atspi = pyatspi
        self.session = session
        self.process = session.start_program(env, wrapper)
        self.x = x_input.Display()
        self.window = self.x.program_window(process=self.process)
        self.left, self.top, self.width, self.height = self.x.geometry(self.window)
        self.x.focus(self.window)
        self.reader = ScreenReader()
        self.reader.wait_for(lambda s: s["focus"] is not None, "the window to take the focus")

    # -- reading ---------------------------------------------------------------------------

    def state(self):
        """A snapshot taken twice alike, so that no input landed half-way through it."""
        previous = self.reader.snapshot()
        for _ in range(50):
            time.sleep(0.05)
            current = self.reader.snapshot()
            if current == previous:
                return current
            previous = current
        raise AssertionError("the window never settled; last seen: %r" % (current,))

    def expect(self, what, predicate):
        return self.reader.wait_for(predicate, what)

    def expect_result(self, painter, selected, focus=None):
        """One painter chosen, `selected` selected and that painter's text in the box."""
        caption = PAINTERS[painter]

        def matches(s):
            return (s["chosen"] == [caption] and s["selected"] == [selected]
                    and s["text"] == shown_result(painter)
                    and (focus is None or s["focus"] == focus))

        return self.expect("%s chosen and %r selected" % (caption, selected), matches)

    def press(self, steps):
        """Keys, then the choice they must lead to: (keys, painter, title[, focus]) a step,
        the keys as xdotool names them, blank-separated."""
        for keys, painter, title, *focus in steps:
            x_input.key(*keys.split())
            self.expect_result(painter, title, focus=focus[0] if focus else None)

    def buttons(self):
        return self.reader.painters()[1]

    def list_item(self, title):
        return self.reader.painting_list()[TITLES.index(title)]

    def showing(self, obj):
        obj.clearCache()
        return self.reader.has(obj, self.atspi.STATE_SHOWING)

    # -- acting ----------------------------------------------------------------------------

    def click_painter(self, painter):
        # On the round mark: a click on the empty right part of a short caption hits nothing.
        x, y = self.reader.centre(self.buttons()[painter], dx=8)
        x_input.click(x, y)

    def scroll_to(self, title):
        """Turns the wheel over the list until the title lies wholly in view: as many notches
        at once as the rows it lies beyond the view call for, at the rows a notch turned the
        list the time before (the toolkit's three at first), then waits for it to come into
        view."""
        item = self.list_item(title)
        box = self.reader.painting_list()
        x, y = self.reader.centre(box)
        position = TITLES.index(title)
        per_notch = 3
        for _ in range(10):
            first, last = self.rows_in_view()
            if first <= position <= last:
                return item
            beyond = position - last if position > last else position - first
            notches = -(-abs(beyond) // per_notch) * (1 if beyond > 0 else -1)
            x_input.wheel(x, y, notches)
            try:
                wait_until(lambda: self.rows_in_view()[0] != first, "the list to turn",
                           timeout=2)
                wait_until(lambda: self.in_view(item), "%r in view" % title, timeout=1)
            except AssertionError:
                pass  # turned less than the notches call for: again, from where it is now
            moved = abs(self.rows_in_view()[0] - first)
            if moved:
                per_notch = max(1, moved // abs(notches))
        raise AssertionError("the wheel never brought %r into view" % title)

    def in_view(self, item, box=None):
        """The item wholly inside the list's box, where a click at its centre lands on it."""
        coords = self.atspi.DESKTOP_COORDS
        item.clearCache()
        if not self.reader.has(item, self.atspi.STATE_SHOWING):
            return False
        box = box or self.reader.painting_list().queryComponent().getExtents(coords)
        rect = item.queryComponent().getExtents(coords)
        return box.y <= rect.y and rect.y + rect.height <= box.y + box.height

    def rows_in_view(self):
        """The list positions of the first and the last title wholly in view."""
        paintings = self.reader.painting_list()
        box = paintings.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        inside = [position for position in range(paintings.childCount)
                  if self.in_view(paintings[position], box)]
        return (inside[0], inside[-1]) if inside else (0, -1)

    def click_title(self, title):
        item = self.scroll_to(title)
        x, y = self.reader.centre(item)
        x_input.click(x, y)

    def click_text_box(self):
        x, y = self.reader.centre(self.reader.text_box())
        x_input.click(x, y)

    def close(self):
        self.x.request_close(self.window)


def assert_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


def check_consistent(state, where):
    """The invariant after any input: the start state, or one painter chosen, a title of that
    painter selected and exactly that painter's text."""
    if state["chosen"] == [] and state["selected"] == []:
        assert_equal(state["text"], ASSIGNMENT, where + ": text before any choice")
        return
    if len(state["chosen"]) != 1 or len(state["selected"]) != 1:
        raise AssertionError("%s: expected one painter and one title, got %r" % (where, state))
    painter = PAINTERS.index(state["chosen"][0])
    assert_equal(painter_of(state["selected"][0]), painter,
                 where + ": painter of the selected title")
    assert_equal(state["text"], shown_result(painter), where + ": text")


def _descendants(obj):
    for i in range(obj.childCount):
        child = obj[i]
        yield child
        yield from _descendants(child)


def check_hidden_controls_hidden(app):
    """What a screen reader may announce: the visible controls only. The hidden painter-number
    list and the hidden quotation stay out of view, whatever the user did."""
    pyatspi = app.atspi
    reader = app.reader
    reader.fresh()
    for obj in reader.window:
        shown = reader.has(obj, pyatspi.STATE_SHOWING) or reader.has(obj, pyatspi.STATE_VISIBLE)
        role = obj.getRole()
        if role == pyatspi.ROLE_LIST and obj.name != "Картини":
            assert not shown, "the hidden painter-number list is shown"
            items = [obj[i].name for i in range(obj.childCount)]
            assert_equal(items, [str(n) for _, n in PAINTINGS], "hidden list items")
            # Nor is anything inside it: no item on show, none with a place on the screen.
            for i in range(obj.childCount):
                extents = obj[i].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                assert extents.width == 0 and extents.height == 0, \
                    "hidden list item %d lies at %r" % (i, extents)
        if role == pyatspi.ROLE_TEXT and obj.name not in ("Задание", "Резултат"):
            assert not shown, "the hidden quotation box is shown"
            text = obj.queryText()
            assert_equal(text.getText(0, text.characterCount), box_text(QUOTATION_LINES),
                         "quotation")
        if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT) and not shown:
            for inner in _descendants(obj):
                assert not (reader.has(inner, pyatspi.STATE_SHOWING)
                            or reader.has(inner, pyatspi.STATE_VISIBLE)), \
                    "%r inside the hidden %r is shown" % (inner.name, obj.name)
    assert_equal(len(reader.showing(pyatspi.ROLE_LIST)), 1, "lists a screen reader can reach")
    assert_equal(len(reader.showing(pyatspi.ROLE_TEXT)), 1, "text boxes a screen reader reaches")


# -- cases ---------------------------------------------------------------------------------
# What every window shares (the start state, Tab order, the painter group's keys and wrap, clicks
# on painters and titles, the list's arrows, Home and End) is shared_cases.py's, from
# tests/support/window_cases.json (CTest's qt_case_*); these cases check what that table does not.


@case
def controls_named(app, args):
    """Every control named for a screen reader, in the window as it opens, and the hidden
    controls out of its reach. (What the window opens with, the box's name included, and the
    name it takes at the first choice are qt_case_start_state and qt_case_clicks_on_painters.)"""
    pyatspi = app.atspi
    assert_equal(app.reader.window.name, "www.example.org Изобразително изкуство - картини",
                 "window title")
    assert_equal(app.reader.window.getRole(), pyatspi.ROLE_FRAME, "the window's role")

    group, buttons = app.reader.painters()
    assert_equal(group.name, "Художници", "painter group")
    assert_equal([b.name for b in buttons], PAINTERS, "painter buttons")
    labels = [o.name for o in app.reader.window if o.getRole() == pyatspi.ROLE_LABEL]
    assert_equal(labels, ["Изобразително изкуство - художници, картини", "Картини"], "labels")
    box = app.reader.painting_list()
    assert_equal(box.name, "Картини", "list name")
    assert_equal([box[i].name for i in range(box.childCount)], TITLES, "list items")
    # Named for what it shows: the assignment, until the first choice brings a result.
    assert_equal(app.reader.text_box().name, "Задание", "text box name")
    text = app.reader.text_box().queryText()
    assert_equal(text.getText(0, text.characterCount), ASSIGNMENT, "the box's text")
    check_hidden_controls_hidden(app)


@case
def painter_clicks(app, args):
    """A painter chosen with the mouse: the text, and the list on the painter's last painting,
    scrolled into view. Goya's is below the fold, Shishkin has one painting, van Gogh's caption
    ends in a blank that the first line keeps."""
    for painter in (15, 6, 2, 0):
        app.click_painter(painter)
        last = TITLES[last_painting(painter)]
        app.expect_result(painter, last, focus=PAINTERS[painter])
        assert app.showing(app.list_item(last)), "%r is not scrolled into view" % last
        # The list selected the title, but the keyboard focus stays on the button: no title
        # may report itself focused.
        box = app.reader.painting_list()
        focused = [box[i].name for i in range(box.childCount)
                   if app.reader.has(box[i], app.atspi.STATE_FOCUSED)]
        assert_equal(focused, [], "titles reporting the focus")
    assert_equal(TITLES.index("Семейството на Карлос IV"), 59, "Goya's last painting")
    assert_equal(TITLES.index("Пейзаж от околностите на Дюселдорф"), 41,
                 "Shishkin's only painting")
    check_hidden_controls_hidden(app)


@case
def title_clicks(app, args):
    """A title reached with the wheel and clicked chooses its painter, stays selected and keeps
    the focus in the list; clicking the chosen painter again changes nothing but the focus; a
    title of another painter chooses that painter. (Titles of one painter one after the other, up
    and down the list, are qt_case_clicks_on_titles.)"""
    app.click_title("Мона Лиза")
    app.expect_result(10, "Мона Лиза", focus="Картини")
    app.click_painter(10)
    time.sleep(0.3)
    app.expect_result(10, "Мона Лиза", focus="Леонардо да Винчи")
    app.click_title("Момчета с хрътки")
    app.expect_result(15, "Момчета с хрътки", focus="Картини")


@case
def list_by_keyboard(app, args):
    """The list's keys choose titles as clicks do: arrows, Home, End, Page Down, and type-ahead
    with Cyrillic letters."""
    x_input.key("Tab", "Tab")
    app.expect("the list focused", lambda s: s["focus"] == "Картини" and s["chosen"] == [])
    x_input.key("Down")  # the first key into an unselected list selects the framed first title
    app.expect("the first title chosen", lambda s: s["selected"] == ["Апокалипсис"])
    check_consistent(app.state(), "after Down in an unselected list")
    # (Up, Down, Home and End from a selected title are qt_case_list_keys_choose_titles.)
    app.press([("End", 3, "Ханибал, преминаващ Алпите", "Картини")])
    # Scrolled to its end the list has an empty strip under the last title; a click there
    # keeps the selection.
    extents = app.reader.painting_list().queryComponent().getExtents(app.atspi.DESKTOP_COORDS)
    x_input.click(extents.x + 20, extents.y + extents.height - 5)
    time.sleep(0.3)
    app.expect_result(3, "Ханибал, преминаващ Алпите")
    app.press([("Home", 0, "Апокалипсис")])
    x_input.key("Next")
    app.expect("Page Down to move the selection more than five titles down",
               lambda s: len(s["selected"]) == 1 and TITLES.index(s["selected"][0]) > 5)
    check_consistent(app.state(), "after Page Down")
    x_input.type_text("Мо")
    app.expect_result(15, "Момчета с хрътки")
    time.sleep(1.0)  # a pause starts a new search
    x_input.type_text("Мон")
    app.expect_result(10, "Мона Лиза")
    time.sleep(1.0)
    x_input.type_text("св")
    app.expect_result(10, "Св. Анна с мадоната и младенеца")


@case
def text_box_is_read_only(app, args):
    """Typing, deleting and pasting into the text box change nothing, before and after a
    choice, and neither do dead keys and compose sequences, which reach the box through the
    toolkit's input method; the quotation and the painter numbers never come into view."""
    x_input.bind_keys("dead_acute", "dead_grave", "Multi_key")
    edits = (["a", "Cyrillic_be", "BackSpace", "Delete", "Return"],
             ["ctrl+a", "ctrl+c", "End", "ctrl+v", "ctrl+x", "ctrl+z"],
             ["End", "dead_acute", "e", "dead_grave", "a"],
             ["Multi_key", "apostrophe", "e", "Multi_key", "quotedbl", "a"])
    for painter in (None, 13):
        if painter is not None:
            app.click_painter(painter)
            app.expect_result(painter, TITLES[last_painting(painter)])
        before = app.state()
        app.click_text_box()
        for keys in edits:
            x_input.key(*keys)
        after = app.state()
        assert_equal(after["focus"], "Задание" if painter is None else "Резултат",
                     "focus after clicking the text box")
        assert_equal(after["text"], before["text"], "text after editing keys")
        assert_equal(after["chosen"], before["chosen"], "painter after editing keys")
        check_hidden_controls_hidden(app)


@case
def close_request(app, args):
    """A short session of mouse and keys, then the window manager's close request: the program
    ends at once, with status 0. scripts/valgrind-session runs this one under memcheck."""
    app.click_painter(4)
    app.expect_result(4, "Предаването на Бреда")
    app.click_title("Атинската школа")
    app.expect_result(12, "Атинската школа")
    app.press([("End Up", 11, "Успение на Света Богородица")])
    x_input.type_text("К")  # one letter: under valgrind two might come too far apart
    app.expect_result(1, "Кабриолет")
    app.press([("shift+Tab Down", 2, "Селяни, ядящи картофи")])
    app.close()
    status = app.session.wait_for_exit(30 * app.reader.patience)
    assert_equal(status, 0, "exit status after the close request")


@case
def random_input(app, args):
    """Random pointer and key events anywhere in the window; after each one the screen reader
    finds the start state or a consistent choice."""
    rng = random.Random(args.seed)
    letters = "абвгдеиклмнопрстуфхцчшщюя"
    keys = ["Up", "Down", "Left", "Right", "Prior", "Next", "Home", "End", "Tab", "shift+Tab",
            "space", "ctrl+v"]
    for number in range(args.events):
        kind = rng.choice(["click", "click", "wheel", "key", "key", "letter"])
        x = app.left + rng.randrange(app.width)
        y = app.top + rng.randrange(app.height)
        if kind == "click":
            event = ("click", x - app.left, y - app.top)
            x_input.click(x, y)
        elif kind == "wheel":
            notches = rng.choice([-3, -1, 1, 3])
            event = ("wheel", x - app.left, y - app.top, notches)
            x_input.wheel(x, y, notches)
        elif kind == "key":
            event = ("key", rng.choice(keys))
            x_input.key(event[1])
        else:
            event = ("letter", rng.choice(letters))
            x_input.type_text(event[1])
        where = "seed %d, event %d %r" % (args.seed, number, event)
        check_consistent(app.state(), where)
        if app.process.poll() is not None:
            raise AssertionError("%s: the program ended with status %s" %
                                 (where, app.process.returncode))
    check_hidden_controls_hidden(app)
    print("random_input: seed %d, %d events, all consistent" % (args.seed, args.events))


@case
@traced
def no_network_and_nothing_written(app, args):
    """A session of clicks and keys on painters and titles stays within the written list of
    trace_check.py: no socket but local ones, connected only to the X display, the session and
    accessibility buses and the name service; no file opened for writing, nothing changed on disk
    but the runtime folder made; no other program run."""
    app.click_painter(7)
    app.expect_result(7, "Иван Грозни убива сина си")
    app.click_title("Бурлаци на Волга")
    app.expect_result(7, "Бурлаци на Волга")
    app.press([
        ("Down", 13, "Буря в Галилейско море"),
        ("End", 3, "Ханибал, преминаващ Алпите"),
        ("shift+Tab Up", 2, "Селяни, ядящи картофи"),
        ("Tab Home", 0, "Апокалипсис", "Картини"),
    ])
    app.click_painter(10)
    app.expect_result(10, TITLES[last_painting(10)])
    app.click_text_box()
    x_input.key("ctrl+a", "ctrl+c")
    app.close()
    assert_equal(app.session.wait_for_exit(30), 0, "exit status")
    env = app.session.env
    allowed = trace_check.allowed_sockets(env["DISPLAY"], env["DBUS_SESSION_BUS_ADDRESS"],
                                          app.session.accessibility_bus)
    with open(args.trace_log, encoding="utf-8", errors="replace") as log:
        found, seen, reached = trace_check.violations(log, args.program,
                                                      env["XDG_RUNTIME_DIR"], allowed)
    print("traced: %r, reached %s" % (seen, sorted(reached)))
    assert_equal(found, [], "what the session did beyond the list")
    # The trace saw the program at work: its libraries, the display and both buses.
    assert seen["opens"] > 50 and seen["execs"] >= 1, "the trace missed the session"
    assert_equal(reached >= {"the X display", "the session bus", "the accessibility bus"}, True,
                 "the desktop's sockets in the trace (%s)" % sorted(reached))


@case
def harness_cleans_up(app, args):
    """A failing case leaves no process behind: the session ends everything it started, the
    bus services that a daemon spawned included."""
    inner = Session(args.program)
    started = []
    try:
        with inner:
            inner.start_program()
            x_input.Display().program_window()
            started = inner.leftovers()
            raise RuntimeError("a case that fails")
    except RuntimeError:
        pass
    assert len(started) >= 4, "expected the X server, the buses and the program: %r" % started
    alive = [pid for pid in started if os.path.exists("/proc/%d" % pid)]
    assert_equal(alive, [], "processes left by the failed session")
    assert_equal(inner.leftovers(), [], "processes left by the failed session")


def main():
    if sys.argv[1:] == ["--list"]:  # for CMake, which makes one test of each case
        print("\n".join(CASES))
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--seed", type=int, default=20240601)
    parser.add_argument("--events", type=int, default=60)
    parser.add_argument("--timeout", type=int, default=150,
                        help="seconds before the case is abandoned and its session closed")
    parser.add_argument("--wrapper", default="", help="a command to run the program under")
    args = parser.parse_args()

    session = Session(args.program, wrapper=args.wrapper.split())

    def body():
        wrapper, env = None, None
        if args.case in TRACED_CASES:
            args.trace_log = os.path.join(session.dir, "trace.log")
            wrapper = ["strace", "-f", "-qq", "-e", trace_check.TRACED, "-o", args.trace_log]
            # LeakSanitizer cannot run under a tracer; the other cases check for leaks.
            env = {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
        CASES[args.case](Kartini(session, wrapper, env), args)

    return run_case(args.case, args.timeout, session, body)


if __name__ == "__main__":
    sys.exit(main())

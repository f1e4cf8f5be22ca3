#!/usr/bin/python3
"""The page with a screen reader: Orca in a private X session listening to Firefox ESR or
Chromium, real keys through xdotool, and what Orca said between one key and the next, read from
its debug log as tests/app/qt/e2e/speech_cases.py reads it for the Qt program.

    orca_page.py SITE firefox|chromium CASE [--transcript FILE] [--keep-log FILE]
    orca_page.py --list

Orca reads a page in browse mode: there the arrow keys move Orca's reading position through the
page and choose nothing, while Space on a painter chooses it; Orca+A (Insert+A) switches to focus
mode, where the arrow keys go to the page and choose. The cases go through both.
"""

import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "app", "qt", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))

import x_input  # noqa: E402
from orca_session import Orca, start_window_manager  # noqa: E402
from session import Session, run_case  # noqa: E402
from speech_cases import Listener, said, write_transcript  # noqa: E402
from window_cases import PAINTERS, result_lines  # noqa: E402

CASES = {}
# Seconds after a key for speech that must not come (a result told twice) to come all the same.
SETTLE = 2

# What Orca says as it switches between its two ways of reading a page.
FOCUS_MODE = "Focus mode"
BROWSE_MODE = "Browse mode"
# How every result begins.
RESULT_START = "Избран художник:"


def case(function):
    CASES[function.__name__] = function
    return function


def spoken_result(painter):
    """The page's announcement of a choice of this painter, as a listener hears it: the painter's
    line and each title end with a full stop, the heading introduces the titles."""
    lines = result_lines(painter)
    return "%s. %s %s" % (lines[0].rstrip(), lines[1], " ".join(line + "." for line in lines[2:]))


def results_in(texts):
    """Every result among the utterances, in the order spoken: the painter whose result it is,
    or the text itself when it is no painter's result as the page words it."""
    spoken = {spoken_result(painter): painter for painter in range(len(PAINTERS))}
    return [spoken.get(t, t) for t in texts if RESULT_START in t]


def result_spoken_once(painter):
    """A check: after the key the painter's result was spoken, once, and no other result."""

    def check(texts, gesture):
        assert results_in(texts) == [painter], "%s: results spoken %r, not painter %d once: %r" % (
            gesture, results_in(texts), painter, texts)

    return check


def no_result_spoken(texts, gesture):
    assert results_in(texts) == [], "%s: a result was spoken: %r" % (gesture, texts)


def says(*parts):
    """A predicate: every part is in some utterance (Orca joins a control's name, role and
    state in one utterance or several, by browser)."""
    return lambda texts: all(any(part in t for t in texts) for part in parts)


# -- the browsers ------------------------------------------------------------------------------


def start_firefox(session, page):
    profile = os.path.join(session.dir, "firefox-profile")
    os.mkdir(profile)
    preferences = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "browser.tabs.warnOnClose": False,
        "browser.sessionstore.resume_from_crash": False,
        "intl.accept_languages": "bg",
        "browser.newtab.preload": False,
    }
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in preferences.items():
            prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    env = dict(session.env, GNOME_ACCESSIBILITY="1", MOZ_ENABLE_WAYLAND="0",
               MOZ_CRASHREPORTER_DISABLE="1")
    return spawn_with(session, env, ["firefox-esr", "--no-remote", "--new-instance", "--profile",
                                     profile, "file://" + page])


def start_chromium(session, page):
    profile = os.path.join(session.dir, "chromium-profile")
    # No offer to translate the page, which Orca would read as an alert.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as prefs:
        json.dump({"translate": {"enabled": False}}, prefs)
    arguments = ["chromium", "--force-renderer-accessibility", "--no-first-run",
                 "--no-default-browser-check", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--password-store=basic", "--lang=bg",
                 "--user-data-dir=" + profile, "file://" + page]
    if os.geteuid() == 0:
        arguments.insert(1, "--no-sandbox")  # Chromium refuses its sandbox to root
    return spawn_with(session, dict(session.env, ACCESSIBILITY_ENABLED="1"), arguments)


def spawn_with(session, env, argv):
    saved, session.env = session.env, env
    try:
        log = open(os.path.join(session.dir, "browser.log"), "wb")
        return session.spawn(argv, stdout=log, stderr=subprocess.STDOUT)
    finally:
        session.env = saved


BROWSERS = {"firefox": start_firefox, "chromium": start_chromium}


def start(session, site, browser):
    start_window_manager(session)
    orca = Orca(session)
    listener = Listener(None, orca)
    page = os.path.join(os.path.abspath(site), "index.html")
    # The page puts the keyboard focus in its text box, where Orca switches to focus mode; the
    # page is ready for keys once Orca has done so and has nothing more to say.
    opened = datetime.datetime.now()
    listener.steps.append(("(the page opens)", opened, []))
    BROWSERS[browser](session, page)
    orca.wait_for(lambda heard: says(FOCUS_MODE)([u.text for u in heard]),
                  "Orca in the page's text box", since=opened, timeout=120)
    wait_until_quiet(orca, opened)
    return listener


def wait_until_quiet(orca, since, quiet=3, timeout=60):
    """Waits until Orca has said nothing for `quiet` seconds: it has finished reading the page."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        said = orca.utterances(since)
        last = said[-1].when if said else since
        if datetime.datetime.now() - last > datetime.timedelta(seconds=quiet):
            return
        time.sleep(0.2)
    raise AssertionError("Orca went on speaking for %d s" % timeout)


def key(listener, keys, until, what, checks=()):
    """A key as the pupil presses it, and what Orca said until the next; the next waits long
    enough for speech that must not come."""
    said = listener.do(keys, lambda: x_input.key(*keys.split()), until, what, checks)
    time.sleep(SETTLE)
    return said


# -- cases ---------------------------------------------------------------------------------


def to_first_painter(listener):
    """The page opens with the focus in the text box, where Orca is in focus mode; Tab goes on to
    the first painter, where Orca is back in browse mode."""
    key(listener, "Tab", says(PAINTERS[0].rstrip()), "the first painter",
        [no_result_spoken, said(BROWSE_MODE)])


def arrow_to_painter(listener, painter):
    """In browse mode: Down until Orca reads the painter's button (a button and its label may
    be read one after the other); nothing is chosen on the way."""
    name = PAINTERS[painter].rstrip() + "."
    for _ in range(4):
        heard = key(listener, "Down", lambda texts: len(texts) > 0, "Orca to read on",
                   [no_result_spoken])
        if name in heard:
            return
    raise AssertionError("the Down key did not bring Orca to %s" % name)


@case
def space_chooses_in_browse_mode(listener):
    """In browse mode Down moves Orca to the next painter and chooses nothing; Space there
    chooses that painter, whose result is spoken once."""
    to_first_painter(listener)
    arrow_to_painter(listener, 1)
    key(listener, "space", lambda texts: results_in(texts) == [1], "Lautrec's result",
        [result_spoken_once(1)])


@case
def arrows_choose_in_focus_mode(listener):
    """Space chooses the first painter; Orca+A (Insert+A) switches to focus mode, where each arrow
    chooses the next painter and its result is spoken once."""
    to_first_painter(listener)
    key(listener, "space", lambda texts: results_in(texts) == [0], "Dürer's result",
        [result_spoken_once(0)])
    key(listener, "Insert+a", says(FOCUS_MODE), "focus mode", [no_result_spoken])
    key(listener, "Down", lambda texts: results_in(texts) == [1], "Lautrec's result",
        [result_spoken_once(1)])
    key(listener, "Down", lambda texts: results_in(texts) == [2], "van Gogh's result",
        [result_spoken_once(2)])


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the built site, build/web/site")
    parser.add_argument("browser", choices=sorted(BROWSERS))
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--timeout", type=int, default=240,
                        help="seconds before the case is abandoned and its session closed")
    parser.add_argument("--transcript", help="write the keys and what Orca said here")
    parser.add_argument("--keep-log", help="copy Orca's whole debug log here at the end")
    args = parser.parse_args()

    session = Session(None)
    listener = None

    def body():
        nonlocal listener
        listener = start(session, args.site, args.browser)
        CASES[args.case](listener)
        # A second announcement of the last result, or one that should not come, has time to.
        time.sleep(SETTLE)
        listener.verify()
        if args.transcript:
            write_transcript(args.transcript, "%s` in `%s" % (args.case, args.browser), listener)

    def on_failure():
        if listener is not None:
            for gesture, texts in listener.transcript():
                print("  %s -> %r" % (gesture, texts))

    def before_close():
        if args.keep_log and listener is not None:
            shutil.copy(listener.orca.log_path, args.keep_log)

    return run_case("%s_%s" % (args.browser, args.case), args.timeout, session, body, on_failure,
                    before_close)


if __name__ == "__main__":
    sys.exit(main())

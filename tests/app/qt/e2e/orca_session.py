"""A screen reader in the private session: Orca with settings of its own and its speech written
to its debug log, and a window manager for it to follow the windows by.

No synthesizer is needed: Orca writes every utterance to its debug log, with the time of day,
before it hands it to speech, and here it has no speech server to hand it to.
"""

import datetime
import json
import os
import re
import subprocess
import sys
import time

from Xlib import display as xdisplay

STARTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_orca.py")

# "16:20:49.843893 - SPEECH OUTPUT: 'notification Избран художник: ...'{'established': False}"
_SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?\s*$")

# The settings a user of this program would have: speech on, braille off (there is no display),
# and the position of an item in its list or group spoken ("3 of 16").
SETTINGS = {
    "enableSpeech": True,
    "enableBraille": False,
    "enablePositionSpeaking": True,
    "enableKeyEcho": True,
}


class Utterance:
    def __init__(self, when, text):
        self.when = when
        self.text = text

    def __repr__(self):
        return "%s %r" % (self.when.strftime("%H:%M:%S.%f"), self.text)


def start_window_manager(session, timeout=20):
    """Openbox on the session's display, once it has taken charge of the screen."""
    session.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    x = xdisplay.Display(session.display)
    check = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + timeout
    try:
        while time.monotonic() < deadline:
            if x.screen().root.get_full_property(check, 0) is not None:
                return
            time.sleep(0.05)
    finally:
        x.close()
    raise AssertionError("the window manager did not start")


class Orca:
    """Orca running in the session; what it said, read back from its debug log."""

    def __init__(self, session, timeout=60):
        self.log_path = os.path.join(session.dir, "orca-debug.log")
        data = os.path.join(session.dir, "orca-data")
        os.makedirs(os.path.join(data, "orca"))
        with open(os.path.join(data, "orca", "user-settings.conf"), "w") as settings:
            json.dump({"general": SETTINGS, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(SETTINGS, profile=["Default", "default"])}},
                      settings)
        env = dict(session.env)
        env.update({
            "XDG_DATA_HOME": data,
            "XDG_CONFIG_HOME": os.path.join(session.dir, "orca-config"),
            # Speech Dispatcher would be started for the speech; it refuses, and Orca goes on
            # without a synthesizer, still logging what it would say.
            "SPEECHD_CMD": "/bin/false",
        })
        saved, session.env = session.env, env
        try:
            self.process = session.spawn([sys.executable, STARTER, self.log_path],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            session.env = saved
        self.wait_for(lambda said: any(u.text == "Screen reader on." for u in said),
                      "Orca to start", since=None, timeout=timeout)

    def utterances(self, since=None, until=None):
        """Everything Orca said from `since` (a datetime) up to `until`, in order."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                lines = log.readlines()
        except FileNotFoundError:
            return []
        today = datetime.date.today()
        said = []
        for line in lines:
            found = _SPEECH.match(line)
            if not found:
                continue
            when = datetime.datetime.combine(
                today, datetime.datetime.strptime(found.group(1), "%H:%M:%S.%f").time())
            if (since is None or when >= since) and (until is None or when < until):
                said.append(Utterance(when, found.group(2)))
        return said

    def wait_for(self, predicate, what, since, timeout=20):
        """Waits until what Orca said since `since` satisfies the predicate; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.utterances(since)
            if predicate(said):
                return said
            if self.process.poll() is not None:
                raise AssertionError("Orca ended (status %s) while waiting for %s"
                                     % (self.process.returncode, what))
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; Orca said: %r" % (what, said))
            time.sleep(0.05)

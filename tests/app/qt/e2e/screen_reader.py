"""What a screen reader finds in kartini's window, read over AT-SPI."""

import os
import time

import pyatspi

APP_NAME = "kartini"
# How much longer than usual to wait for the program: more under valgrind.
PATIENCE = float(os.environ.get("KARTINI_E2E_PATIENCE", "1"))


def wait_until(condition, what, timeout=10):
    """Waits until condition() holds, for `timeout` seconds (longer under valgrind)."""
    deadline = time.monotonic() + timeout * PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class ScreenReader:
    def __init__(self, timeout=30):
        self.patience = PATIENCE
        self.app = self._find_app(timeout * PATIENCE)
        self.window = self.app[0]

    @staticmethod
    def _find_app(timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == APP_NAME and app.childCount > 0:
                    return app
            time.sleep(0.02)
        raise AssertionError("kartini never appeared on the accessibility bus")

    def fresh(self):
        # The client library caches states and children; every reading must be the program's
        # current one.
        self.app.clearCache()

    @staticmethod
    def has(obj, state):
        return obj.getState().contains(state)

    def painters(self):
        (group,) = [o for o in self.window if o.getRole() == pyatspi.ROLE_PANEL]
        return group, [b for b in group if b.getRole() == pyatspi.ROLE_RADIO_BUTTON]

    def showing(self, role):
        return [o for o in self.window if o.getRole() == role
                and self.has(o, pyatspi.STATE_SHOWING)]

    def painting_list(self):
        (found,) = self.showing(pyatspi.ROLE_LIST)
        return found

    def text_box(self):
        (found,) = self.showing(pyatspi.ROLE_TEXT)
        return found

    def selected_titles(self, paintings):
        """The titles a screen reader announces as selected in the list."""
        try:
            table = paintings.queryTable()
            rows = table.getSelectedRows()
            return [table.getAccessibleAt(row, 0).name for row in rows]
        except NotImplementedError:
            return [item.name for item in paintings if self.has(item, pyatspi.STATE_SELECTED)]

    def controls(self):
        """The painter buttons, the list and the text box a user meets, each with its state set
        read once: (buttons, button states, list, list's states, box, box's states)."""
        self.fresh()
        buttons, paintings, box = [], None, None
        for obj in self.window:
            role = obj.getRole()
            if role == pyatspi.ROLE_PANEL:
                buttons = [b for b in obj if b.getRole() == pyatspi.ROLE_RADIO_BUTTON]
            elif role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT):
                states = obj.getState()
                if states.contains(pyatspi.STATE_SHOWING):
                    assert (paintings if role == pyatspi.ROLE_LIST else box) is None, \
                        "two %s on show" % obj.getRoleName()
                    if role == pyatspi.ROLE_LIST:
                        paintings, list_states = obj, states
                    else:
                        box, box_states = obj, states
        assert buttons and paintings is not None and box is not None, \
            "the painter group, the list or the text box is missing"
        return buttons, [b.getState() for b in buttons], paintings, list_states, box, box_states

    def snapshot(self):
        """The state a user meets: chosen painters, selected titles, text, focus."""
        buttons, button_states, paintings, list_states, box, box_states = self.controls()
        selected = self.selected_titles(paintings)
        focus = None
        for obj, states in zip(buttons + [paintings, box],
                               button_states + [list_states, box_states]):
            if states.contains(pyatspi.STATE_FOCUSED):
                focus = obj.name
        text = box.queryText()
        return {
            "chosen": [b.name for b, states in zip(buttons, button_states)
                       if states.contains(pyatspi.STATE_CHECKED)],
            "selected": selected,
            "text": text.getText(0, text.characterCount),
            "focus": focus,
        }

    def wait_for(self, predicate, what, timeout=10):
        """Waits until a snapshot satisfies the predicate; the program answers input on its own
        time, the screen reader sees it afterwards."""
        deadline = time.monotonic() + timeout * PATIENCE
        while True:
            state = self.snapshot()
            if predicate(state):
                return state
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; last seen: %r" % (what, state))
            time.sleep(0.02)

    @staticmethod
    def centre(obj, dx=None):
        extents = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x = extents.x + (extents.width // 2 if dx is None else dx)
        return x, extents.y + extents.height // 2

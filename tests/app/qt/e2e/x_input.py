"""Real input for kartini's window: pointer and keys through the X server's test extension
(xdotool), and the window manager's close request as a real client message (python-xlib)."""

import subprocess
import time

from Xlib import X, display as xdisplay, protocol


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=20)


# One xdotool run per gesture: the move and the buttons go out on one connection, so the server
# sees them in order. (mousemove --sync would wait for ever when the pointer is already there.)


def click(x, y, button=1):
    xdotool("mousemove", x, y, "click", button)


def wheel(x, y, notches):
    """Turns the wheel over (x, y): positive notches scroll down, negative up."""
    xdotool("mousemove", x, y, "click", "--repeat", abs(notches), "--delay", 5,
            5 if notches > 0 else 4)


def key(*names):
    xdotool("key", "--delay", 30, *names)


def bind_keys(*names):
    """Puts keys that the server's keymap lacks, such as dead keys and the compose key, on
    unused key codes, once and for good: xdotool would otherwise map each one for a moment only,
    and the program might read the key after the mapping is gone."""
    from Xlib import XK

    XK.load_keysym_group("xkb")  # the dead keys
    x = xdisplay.Display()
    first = x.display.info.min_keycode
    count = x.display.info.max_keycode - first + 1
    mapping = x.get_keyboard_mapping(first, count)
    free = [first + i for i, syms in enumerate(mapping) if not any(syms)]
    present = {sym for syms in mapping for sym in syms}
    for name in names:
        sym = XK.string_to_keysym(name)
        assert sym, "no key sym %s" % name
        if sym in present:
            continue
        code = free.pop()
        x.change_keyboard_mapping(code, [(sym,) * len(mapping[0])])
        present.add(sym)
    x.sync()
    x.close()


def type_text(text):
    # Each character as its own key sym, so that Cyrillic letters need no particular layout.
    xdotool("key", "--delay", 60, *["0x%x" % _keysym(ch) for ch in text])


def _keysym(ch):
    code = ord(ch)
    if code < 0x100:
        return code
    return 0x01000000 + code


class Display:
    def __init__(self):
        self.x = xdisplay.Display()
        self.root = self.x.screen().root
        self.wm_protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.x.intern_atom("WM_DELETE_WINDOW")

    def program_window(self, program_class="kartini", timeout=60, process=None):
        """The program's mapped top-level window, once there is one. Found by its class, not
        its process id, so that a program run under strace or valgrind is found too. Given the
        program's process, gives up as soon as it has ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if process is not None and process.poll() is not None:
                raise AssertionError("the program ended with status %d before it mapped a window"
                                     % process.returncode)
            for window in self._top_levels():
                try:
                    names = window.get_wm_class()
                    mapped = window.get_attributes().map_state == X.IsViewable
                except Exception:  # the window went away while we looked
                    continue
                if names is not None and program_class in names and mapped:
                    return window
            time.sleep(0.02)
        raise AssertionError("the program mapped no window")

    def _top_levels(self):
        """The root's children and, under a window manager, the client windows inside the
        frames it put around them."""
        found = []
        for child in self.root.query_tree().children:
            found.append(child)
            try:
                found.extend(child.query_tree().children)
            except Exception:  # the frame went away while we looked
                continue
        return found

    def geometry(self, window):
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y, geometry.width, geometry.height

    def focus(self, window):
        # What a window manager does when the user activates the window.
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def request_close(self, window):
        """The close box: WM_PROTOCOLS / WM_DELETE_WINDOW, sent as a window manager sends it."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.sync()

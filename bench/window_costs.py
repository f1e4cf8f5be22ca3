#!/usr/bin/python3
"""What kartini's window costs against a bare Qt window of the same size: time from exec to the
window being mapped, resident memory once idle, and CPU time while idle. All run in turn in one
private X display with its own session bus, so that they meet the same machine at the same time.

    window_costs.py PROGRAM BARE_WINDOW [--hand-built HAND_BUILT_WINDOW] [--runs N]
                    [--idle-runs N] [--data FILE]

The bare window runs twice over: empty, and with one label in kartini's font (BARE_WINDOW
--label), which shows what drawing any text costs. The hand-built window is the toolkit's floor
for this window: the same widgets, texts, font and style with no code of kartini's own. Prints
medians and ratios; with --data, writes them for the plot as well.
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app", "qt", "e2e"))

from session import Session  # noqa: E402


class Watcher:
    """Sees top-level windows being mapped on the display, and their first drawing."""

    def __init__(self):
        from Xlib import X, display
        from Xlib.ext import damage

        self.X = X
        self.damage = damage
        self.x = display.Display()
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.damage_query_version()  # the extension wants it before any other request
        self.damage_notify = (self.x.query_extension(damage.extname).first_event +
                              damage.DamageNotifyCode)
        self.x.sync()

    def drain(self):
        while self.x.pending_events():
            self.x.next_event()

    def _events(self, deadline):
        while time.perf_counter() < deadline:
            while self.x.pending_events():
                yield self.x.next_event()
            select.select([self.x.fileno()], [], [], 0.05)
        raise RuntimeError("the window was not mapped and drawn in time")

    def wait_for_window(self, on_map, timeout=30):
        """The first top-level window mapped from now on, when it was mapped, what on_map()
        returned at that moment, and when the program first drew into it. Its damage is watched
        from its creation: a Qt window has no background of its own, so the first damage is the
        program's first frame."""
        deadline = time.perf_counter() + timeout
        window, mapped, at_map = None, None, None
        for event in self._events(deadline):
            if event.type == self.X.CreateNotify and not event.override:
                event.window.damage_create(self.damage.DamageReportNonEmpty)
                self.x.flush()
            elif event.type == self.X.MapNotify and not event.override and window is None:
                window, mapped = event.window, time.perf_counter()
                at_map = on_map()
            elif (event.type == self.damage_notify and window is not None
                  and event.drawable.id == window.id):
                return window, mapped, at_map, time.perf_counter()

    def focus(self, window):
        # What a window manager does for a new window: the user can type into it at once.
        window.set_input_focus(self.X.RevertToParent, self.X.CurrentTime)
        self.x.sync()


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def cpu_ns(pid):
    """CPU time of every thread of the process so far, in nanoseconds."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
            total += int(schedstat.read().split()[0])
    return total


def run_once(session, watcher, command, idle_seconds):
    """Starts the program, waits for its window and for it to settle, measures, ends it."""
    watcher.drain()
    started = time.perf_counter()
    process = subprocess.Popen(command, env=session.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The process's own CPU time up to the map: unlike the wall clock, it does not count the
        # time spent waiting for a core while other work loads the machine.
        window, mapped, cpu_at_map, drawn = watcher.wait_for_window(lambda: cpu_ns(process.pid))
        watcher.focus(window)
        time.sleep(1.0)  # the toolkit's start-up work is over
        figures = {"startup_ms": (mapped - started) * 1000,
                   "startup_cpu_ms": cpu_at_map / 1e6,
                   "first_frame_ms": (drawn - started) * 1000,
                   "rss_kb": resident_kb(process.pid)}
        if idle_seconds:
            before = cpu_ns(process.pid)
            time.sleep(idle_seconds)
            figures["idle_cpu_ms"] = (cpu_ns(process.pid) - before) / 1e6
        return figures
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("bare_window")
    parser.add_argument("--hand-built", dest="hand_built")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--data")
    args = parser.parse_args()

    programs = {"kartini": [args.program], "bare window": [args.bare_window],
                "bare window with a label": [args.bare_window, "--label"]}
    if args.hand_built:
        programs["hand-built window"] = [args.hand_built]
    results = {name: [] for name in programs}
    with Session(args.program) as session:
        watcher = Watcher()
        for run in range(args.runs):
            idle = args.idle_seconds if run < args.idle_runs else 0
            for name, program in programs.items():  # in turn, so that drift hits both alike
                results[name].append(run_once(session, watcher, program, idle))

    def median(name, key):
        figures = [r[key] for r in results[name] if key in r]
        return statistics.median(figures) if figures else float("nan")

    print("%d runs each, in turn (idle CPU: the first %d); medians, and kartini's ratio to each"
          % (args.runs, args.idle_runs))
    rows = []
    for key, label, unit in (("startup_ms", "start-up, exec to window mapped", "ms"),
                             ("startup_cpu_ms", "CPU time of the process, exec to mapped", "ms"),
                             ("first_frame_ms", "exec to the first frame drawn", "ms"),
                             ("rss_kb", "resident memory once idle", "kB"),
                             ("idle_cpu_ms", "CPU time in %g s idle" % args.idle_seconds, "ms")):
        figures = [median(name, key) for name in programs]
        rows.append((key, figures))
        print("  %s" % label)
        for name, figure in zip(programs, figures):
            ratio = ("   %.2f x" % (figures[0] / figure)) if figure > 0 and name != "kartini" else ""
            print("    %-26s %10.3f %s%s" % (name, figure, unit, ratio))
    if args.hand_built:
        # The figure to keep within 1.05 x: what kartini's own code adds to the toolkit's floor.
        figures = dict(rows)
        print("  kartini against the hand-built window: start-up %.2f x (CPU time %.2f x), "
              "memory %.2f x" % (figures["startup_ms"][0] / figures["startup_ms"][3],
                                 figures["startup_cpu_ms"][0] / figures["startup_cpu_ms"][3],
                                 figures["rss_kb"][0] / figures["rss_kb"][3]))
    if args.data:
        with open(args.data, "w") as data:
            data.write("# measure kartini bare bare_with_label%s\n"
                       % (" hand_built" if args.hand_built else ""))
            for key, figures in rows:
                data.write("%s %s\n" % (key, " ".join("%.3f" % f for f in figures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""A private desktop for one run of kartini: an Xvfb display, a D-Bus session bus with the
accessibility bus behind it, and the program itself.

Everything the session starts shares one process group and carries a marker in its environment,
so that closing the session, a failed case or a time-out included, ends every process it started
and nothing else.
"""

import ctypes
import os
import secrets
import shutil
import signal
import subprocess
import tempfile
import time
import traceback

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
MARKER = "KARTINI_E2E_SESSION"


class SessionError(RuntimeError):
    pass


def _die_with_parent():
    # If the test runner itself is killed, the X server and the buses go with it.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Session:
    def __init__(self, program, wrapper=(), screen="1024x768x24", env=None):
        self.program = program
        self.wrapper = list(wrapper)
        self.screen = screen
        self.extra_env = dict(env or {})
        self.dir = None
        self.env = None
        self.display = None
        self.app = None
        self.app_log = None
        self.accessibility_bus = None
        self._group = None
        self._processes = []
        self._marker = secrets.token_hex(8)

    # -- starting --------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, argv, **kwargs):
        """Starts a process in the session's environment and process group; it ends with the
        session."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(
            argv,
            env=self.env,
            process_group=0 if self._group is None else self._group,
            preexec_fn=_die_with_parent,
            **kwargs,
        )
        if self._group is None:
            self._group = process.pid
        self._processes.append(process)
        return process

    def _start(self):
        # Processes that the buses start and then leave become this process's children, so that
        # they are reaped here and not left as zombies.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
        self.dir = tempfile.mkdtemp(prefix="kartini-e2e-")
        runtime = os.path.join(self.dir, "runtime")
        home = os.path.join(self.dir, "home")
        os.mkdir(runtime, 0o700)
        os.mkdir(home, 0o700)
        authority = os.path.join(self.dir, "Xauthority")
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XAUTHORITY": authority,
            "LANG": "C.UTF-8",
            MARKER: self._marker,
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]

        # The server reads every cookie in its authority file, whatever display it names; the
        # clients look theirs up by display number, added once the server has chosen one.
        cookie = secrets.token_hex(16)
        open(authority, "wb").close()
        subprocess.run(["xauth", "-q", "-f", authority, "add", ":0", ".", cookie], check=True,
                       env=self.env)
        # -noreset: without it the server resets whenever its last client leaves, and a client
        # that connects during the reset is turned away ("connection reset by peer").
        read_end, write_end = os.pipe()
        self.spawn(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset", "-auth",
             authority, "-screen", "0", self.screen, "-nocursor"],
            pass_fds=(write_end,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        number = self._read_line(read_end, "Xvfb to choose a display")
        self.display = ":" + number
        subprocess.run(["xauth", "-q", "-f", authority, "add", self.display, ".", cookie],
                       check=True, env=self.env)
        self.env["DISPLAY"] = self.display

        read_end, write_end = os.pipe()
        self.spawn(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--print-address=%d" % write_end],
            pass_fds=(write_end,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read_end, "the session bus")

        # The accessibility bus and its registry, which screen readers and the toolkit meet on.
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_accessibility_bus()
        os.environ.update({name: self.env[name] for name in
                           ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")})

    def _read_line(self, fd, what):
        deadline = time.monotonic() + 20
        data = b""
        os.set_blocking(fd, False)
        try:
            while not data.endswith(b"\n"):
                if time.monotonic() > deadline:
                    raise SessionError("timed out waiting for " + what)
                try:
                    chunk = os.read(fd, 256)
                except BlockingIOError:
                    time.sleep(0.01)
                    continue
                if not chunk:
                    raise SessionError("gave up waiting for " + what)
                data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    def _wait_for_accessibility_bus(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True)
            if result.returncode == 0 and "unix:" in result.stdout:
                # Its address, for the cases that check where the program connects.
                self.accessibility_bus = result.stdout.split('"')[1]
                return
            time.sleep(0.05)
        raise SessionError("the accessibility bus did not come up")

    def start_program(self, extra_env=None, wrapper=None):
        """Starts kartini with the toolkit's accessibility bridge on; returns the process."""
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(self.extra_env)
        env.update(extra_env or {})
        self.app_log = open(os.path.join(self.dir, "program.log"), "w+b")
        saved, self.env = self.env, env
        try:
            command = (self.wrapper if wrapper is None else wrapper) + [self.program]
            self.app = self.spawn(command, stdout=self.app_log,
                                   stderr=subprocess.STDOUT)
        finally:
            self.env = saved
        return self.app

    def program_output(self):
        if self.app_log is None or self.app_log.closed:
            return ""
        self.app_log.flush()
        self.app_log.seek(0)
        return self.app_log.read().decode(errors="replace")

    def wait_for_exit(self, timeout):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    # -- ending ----------------------------------------------------------------------------

    def close(self):
        ended = set(self._marked_processes())
        if self._group is not None:
            ended.update(self._group_members())
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(self._group, sig)
                except ProcessLookupError:
                    pass
                if sig == signal.SIGTERM:
                    self._reap(2)
            self._group = None
        # Bus services that a daemon started in a group of their own still carry the marker.
        for pid in self._marked_processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._reap_until_gone(ended, 5)
        if self.app_log is not None:
            self.app_log.close()
        if self.dir is not None:
            shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None

    def _reap(self, timeout):
        deadline = time.monotonic() + timeout
        for process in self._processes:
            try:
                process.wait(timeout=max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass

    @staticmethod
    def _reap_until_gone(pids, timeout):
        """Reaps the session's processes, which all end up as children of this one (it is their
        subreaper), until none of them is left, not even as a zombie."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for process in [p for p in pids if os.path.exists("/proc/%d" % p)]:
                try:
                    os.waitpid(process, os.WNOHANG)
                except ChildProcessError:
                    pass
            if not any(os.path.exists("/proc/%d" % p) for p in pids):
                return
            time.sleep(0.02)

    def _group_members(self):
        members = []
        for entry in os.listdir("/proc"):
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            if int(fields[2]) == self._group:
                members.append(int(entry))
        return members

    def _marked_processes(self):
        needle = ("%s=%s" % (MARKER, self._marker)).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if needle in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def leftovers(self):
        """Processes of this session still alive; empty once it is closed."""
        members = self._group_members() if self._group is not None else []
        return sorted(set(self._marked_processes()) | set(members))


def run_case(name, timeout, session, body, on_failure=None, before_close=None):
    """Runs body() in the session, abandoned after `timeout` seconds, and closes the session
    whatever happens; a case that fails or leaves a process behind fails. Prints the verdict and
    returns the exit status. on_failure() adds to the report of a failure; before_close() runs
    while the session is still open."""

    def time_out(signum, frame):
        raise TimeoutError("case %s took longer than %d s" % (name, timeout))

    signal.signal(signal.SIGALRM, time_out)
    signal.signal(signal.SIGTERM, time_out)
    signal.alarm(timeout)
    status = 1
    try:
        session.__enter__()
        body()
        status = 0
    except BaseException:
        traceback.print_exc()
        if on_failure is not None:
            on_failure()
        output = session.program_output()
        if output:
            print("--- program output ---\n" + output[-4000:])
    finally:
        signal.alarm(0)
        if before_close is not None:
            before_close()
        session.close()
    left = session.leftovers()
    if left:
        print("processes left behind: %r" % left)
        status = 1
    print("%s: %s" % (name, "passed" if status == 0 else "FAILED"))
    return status

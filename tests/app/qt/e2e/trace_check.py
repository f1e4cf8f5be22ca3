"""Reads an strace log of a kartini session against the written list of what the program may do
with the system: it reaches no network, talks only to what the desktop provides, and leaves
nothing behind on disk.

What it may do, and nothing else:
  - make local (AF_UNIX) sockets, and connect them only to
      the X display             /tmp/.X11-unix/X<display>, abstract or in the file system
      the session bus           the address in DBUS_SESSION_BUS_ADDRESS
      the accessibility bus     the address org.a11y.Bus gives on the session bus
      the name service          nscd's socket, which the C library tries for a user's name
  - open files for reading only;
  - make its runtime folder ($XDG_RUNTIME_DIR): Qt makes sure that it exists;
  - run no program but itself (the exec that starts it).
It may not make a socket of any other family (AF_INET, AF_INET6, AF_NETLINK...), bind or listen,
send to an address of its own choosing, open a file for writing, or create, rename, remove or
change the attributes of anything.
"""

import os
import re

TRACED = "trace=%file,%network"

# The name service's socket, by both of the names the C library has used for it.
NAME_SERVICE = ("/var/run/nscd/socket", "/run/nscd/socket")
LOCAL_FAMILIES = ("AF_UNIX", "PF_UNIX", "AF_LOCAL", "PF_LOCAL")
_WRITING = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")

# Each pattern from the start of a line, after the process id, so that nothing in the data a
# call carries is taken for a call.
_CALL = r'^(?:\d+ +)?'
_OPEN = re.compile(_CALL + r'(open|openat|openat2|creat)\((?:AT_FDCWD|\d+)?(?:, )?"([^"]*)", '
                   r'(?:\{flags=)?([A-Z_|0-9x]+)')
_CHANGE = re.compile(_CALL + r'(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|'
                     r'linkat|symlink|symlinkat|truncate|mknod|mknodat|chmod|fchmodat|chown|'
                     r'lchown|fchownat|utimensat|utimes|utime|futimesat|setxattr|lsetxattr|'
                     r'removexattr|lremovexattr)\((?:AT_FDCWD, |\d+, )?"([^"]*)"')
_EXEC = re.compile(_CALL + r'(execve|execveat)\((?:\d+, )?"([^"]*)"')
_SOCKET = re.compile(_CALL + r'(socket|socketpair)\(([A-Z_0-9]+)')
_ADDRESSED = re.compile(_CALL + r'(connect|bind)\(\d+, \{sa_family=([A-Z_0-9]+)'
                        r'(?:, sun_path=(@?)"([^"]*)")?')
_NO_ADDRESS_NEEDED = re.compile(_CALL + r'(listen|accept|accept4)\(')
_SENT_TO = re.compile(_CALL + r'(sendto\(\d+, .*, \{sa_family=|sendmsg\(\d+, \{msg_name=\{|'
                      r'sendmmsg\(\d+, \[\{msg_hdr=\{msg_name=\{)')


def bus_sockets(address):
    """The sockets a D-Bus address names ("unix:path=...", "unix:abstract=...", several joined
    by ';'), each as strace shows it: an abstract name with a leading '@'."""
    sockets = []
    for one in address.split(";"):
        transport, _, keys = one.partition(":")
        if transport != "unix":
            continue
        for key, _, value in (pair.partition("=") for pair in keys.split(",")):
            if key == "path":
                sockets.append(value)
            elif key == "abstract":
                sockets.append("@" + value)
    return sockets


def allowed_sockets(display, session_bus, accessibility_bus):
    """The written list: each socket the program may connect to, and what it is."""
    number = display.lstrip(":").split(".")[0]
    allowed = {}
    for where in ("/tmp/.X11-unix/X" + number, "@/tmp/.X11-unix/X" + number):
        allowed[where] = "the X display"
    for where in bus_sockets(session_bus):
        allowed[where] = "the session bus"
    for where in bus_sockets(accessibility_bus):
        allowed[where] = "the accessibility bus"
    for where in NAME_SERVICE:
        allowed[where] = "the name service"
    return allowed


def violations(log_lines, program, runtime_dir, allowed):
    """What the session did beyond the list, one line each; and what of the list it did."""
    program = os.path.realpath(program)
    found = []
    seen = {"opens": 0, "local sockets": 0, "execs": 0}
    reached = set()
    for line in log_lines:
        line = line.strip()
        match = _OPEN.search(line)
        if match:
            seen["opens"] += 1
            call, path, flags = match.groups()
            if call == "creat" or any(flag in flags.split("|") for flag in _WRITING):
                found.append("opened for writing: " + line)
            continue
        match = _EXEC.search(line)
        if match:
            seen["execs"] += 1
            if os.path.realpath(match.group(2)) != program:
                found.append("ran a program: " + line)
            continue
        match = _CHANGE.search(line)
        if match:
            call, path = match.groups()
            if not (call in ("mkdir", "mkdirat") and path.rstrip("/") == runtime_dir.rstrip("/")):
                found.append("changed the file system: " + line)
            continue
        match = _SOCKET.search(line)
        if match:
            if match.group(2) in LOCAL_FAMILIES:
                seen["local sockets"] += 1
            else:
                found.append("made a socket that is not local: " + line)
            continue
        match = _ADDRESSED.search(line)
        if match:
            call, family, abstract, path = match.groups()
            where = (abstract or "") + (path or "")
            if call == "bind":
                found.append("made a socket of its own: " + line)
            elif family not in LOCAL_FAMILIES or where not in allowed:
                found.append("connected beyond the desktop: " + line)
            else:
                reached.add(allowed[where])
            continue
        if _NO_ADDRESS_NEEDED.search(line):
            found.append("waited for connections: " + line)
        elif _SENT_TO.search(line):
            found.append("sent to an address: " + line)
    return found, seen, reached

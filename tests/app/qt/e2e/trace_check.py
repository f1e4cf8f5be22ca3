"""Reads an strace log of a kartini session for what the program must never do: open a file for
writing, change the file system, or make a socket that is not a local one."""

import re

# Qt makes sure that its runtime directory ($XDG_RUNTIME_DIR) exists, and creates it if not. That
# is the only change to the file system the session may make.
TRACED = "trace=%file,socket,socketpair,connect,bind,listen"

_OPEN = re.compile(r'\b(open|openat|openat2|creat)\((?:AT_FDCWD|\d+)?(?:, )?"([^"]*)", '
                   r'(?:\{flags=)?([A-Z_|0-9x]+)')
_CHANGE = re.compile(r'\b(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|'
                     r'linkat|symlink|symlinkat|truncate|mknod|mknodat|chmod|fchmodat|chown|'
                     r'lchown|fchownat|utimensat|setxattr|lsetxattr|removexattr)\((?:AT_FDCWD, '
                     r'|\d+, )?"([^"]*)"')
_SOCKET = re.compile(r'\b(socket|socketpair)\(([A-Z_]+)')
_CONNECT = re.compile(r'\b(connect|bind)\(\d+, \{sa_family=([A-Z_0-9]+)(?:, sun_path=@?"([^"]*)")?')
_WRITING = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")


def violations(log_lines, runtime_dir):
    """What the session did that it must not, one line each; and counts of what it did."""
    found = []
    seen = {"opens": 0, "local sockets": 0, "connections": 0}
    for line in log_lines:
        match = _OPEN.search(line)
        if match:
            seen["opens"] += 1
            call, path, flags = match.groups()
            if call == "creat" or any(flag in flags.split("|") for flag in _WRITING):
                found.append("opened for writing: " + line.strip())
            continue
        match = _CHANGE.search(line)
        if match:
            call, path = match.groups()
            if not (call in ("mkdir", "mkdirat") and path.rstrip("/") == runtime_dir.rstrip("/")):
                found.append("changed the file system: " + line.strip())
            continue
        match = _SOCKET.search(line)
        if match:
            if match.group(2) not in ("AF_UNIX", "PF_UNIX", "AF_LOCAL", "PF_LOCAL"):
                found.append("non-local socket: " + line.strip())
            else:
                seen["local sockets"] += 1
            continue
        match = _CONNECT.search(line)
        if match:
            call, family, _ = match.groups()
            if family not in ("AF_UNIX", "AF_LOCAL"):
                found.append("non-local %s: %s" % (call, line.strip()))
            elif call == "bind":
                found.append("made a socket of its own: " + line.strip())
            else:
                seen["connections"] += 1
    return found, seen

#!/usr/bin/python3
"""kartini.exe keeps to itself under Wine: in a session of choices (the cases every window shares,
driven with real input by the program tests) it loads no network library, not even at run time,
and writes nothing under its Wine prefix that Wine itself does not write.

    privacy_session.py WITH_XVFB RUN_UNDER_WINE TEST_PROGRAM PROGRAM

How it is checked:
  - the libraries: Wine's load trace (WINEDEBUG=+loaddll, with each line's process) names every
    library each process loads, at its start and later; the process that loaded kartini.exe may
    load none of NETWORK_LIBRARIES;
  - the prefix: the session runs in a copy of the build's prefix, where Wine has first started
    and ended once with a program of its own that does nothing (cmd.exe /c exit), so that Wine's
    first-use writes are done. After the session every file and folder of the copy is as it was
    (same size, time and inode), but for the registry's three files; and in the registry only the
    values of WINES_OWN_VALUES changed, each written by Wine itself whatever program runs. Every
    file beside the program and in the folder it starts in is as it was too. A program that kept
    anything would do it in a file (beside itself, in the user's profile, in the temporary
    folder) or under a key of its own (Software\\kartini, its settings): both are caught.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

# Windows' libraries for the network: sockets, the Internet and HTTP, and what lies under them.
NETWORK_LIBRARIES = {"ws2_32.dll", "wsock32.dll", "mswsock.dll", "wininet.dll", "winhttp.dll",
                     "urlmon.dll", "iphlpapi.dll", "dnsapi.dll", "netapi32.dll", "webservices.dll"}

# The registry values Wine writes itself whenever a program with a window runs, as its .reg files
# name them: (file, key, value). Nothing else in the registry may change.
WINES_OWN_VALUES = {
    # The display adapter's driver date: Wine's desktop (explorer.exe) registers the display
    # adapter at every start, and dates its driver with the time of that start.
    ("system.reg",
     r"[System\\CurrentControlSet\\Control\\Class\\{4D36E968-E325-11CE-BFC1-08002BE10318}"
     r"\\0000]", '"DriverDateData"'),
}

# Cases of the table every window shares: clicks on painters and titles, the list's keys, each in
# a kartini of its own; then a close from the close box.
SESSION = ("*SharedWindowCase*/clicks_on_painters:*SharedWindowCase*/clicks_on_titles:"
           "*SharedWindowCase*/list_keys_choose_titles:ProgramTest.ClosingTheWindowEndsTheProgram")

_LOADED = re.compile(r'^([0-9a-f]+):[0-9a-f]+:trace:loaddll:\w+ Loaded L"([^"]*)"')


def run(command, **kwargs):
    print("+ " + " ".join(command), flush=True)
    return subprocess.run(command, check=True, **kwargs)


def base_prefix(run_under_wine):
    """The build's own prefix, which run-under-wine names, made if it is missing."""
    with open(run_under_wine, encoding="utf-8") as script:
        found = re.search(r'^export WINEPREFIX="\$\{KARTINI_WINE_PREFIX:-(.*)\}"$', script.read(),
                          re.MULTILINE)
    env = dict(os.environ)
    env.pop("KARTINI_WINE_PREFIX", None)
    run([run_under_wine], env=env)
    return found.group(1)


def copy_prefix(base, prefix):
    """Linked rather than copied, as at-dpi does: Wine's own files, 600 MB, are only read; the
    registry's files at the top are the copy's own."""
    run(["cp", "-al", base, prefix])
    for name in os.listdir(base):
        if os.path.isfile(os.path.join(base, name)):
            os.unlink(os.path.join(prefix, name))
            shutil.copy2(os.path.join(base, name), os.path.join(prefix, name))


def end_wine(prefix):
    """Ends the prefix's Wine server, which writes the registry to its files as it ends."""
    env = dict(os.environ, WINEPREFIX=prefix)
    subprocess.run(["wineserver", "--kill"], env=env, check=False)
    subprocess.run(["wineserver", "--wait"], env=env, check=False)


def files(prefix):
    """Every file, folder and link under the prefix, with what would change if it were written."""
    found = {}
    for folder, folders, names in os.walk(prefix):
        for name in folders + names:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            relative = os.path.relpath(path, prefix)
            if os.path.islink(path):
                found[relative] = ("link", os.readlink(path))
            elif os.path.isdir(path):
                found[relative] = ("folder",)
            else:
                found[relative] = ("file", status.st_size, status.st_mtime_ns, status.st_ino)
    return found


def folder_files(folder):
    """The files right in a folder outside the prefix, with their sizes and times."""
    return {os.path.join(folder, name): files(folder).get(name) for name in os.listdir(folder)}


def registry(path):
    """A .reg file as (key, line) pairs, one for each key and each of its values; the times Wine
    stamps on keys left out."""
    with open(path, encoding="utf-8", errors="replace") as file:
        text = file.read().replace("\\\n", "")  # a long value goes on over several lines
    items = set()
    key = None
    for line in text.split("\n"):
        if line.startswith("["):
            key = line[:line.rindex("]") + 1]
            items.add((key, ""))
        elif key is not None and line and not line.startswith("#"):
            items.add((key, line))
    return items


REGISTRY_FILES = ("system.reg", "user.reg", "userdef.reg")


def changes(before, after, prefix_before, prefix_after):
    """What changed between two looks at the prefix beyond what Wine itself writes."""
    found = []
    for path in sorted(set(before) | set(after)):
        if path in REGISTRY_FILES or before.get(path) == after.get(path):
            continue
        found.append("%s: %s -> %s" % (path, before.get(path, "absent"),
                                       after.get(path, "absent")))
    for name in REGISTRY_FILES:
        old = registry(os.path.join(prefix_before, name))
        new = registry(os.path.join(prefix_after, name))
        for sign, items in (("+", new - old), ("-", old - new)):
            for key, line in sorted(items):
                if (name, key, line.split("=")[0]) not in WINES_OWN_VALUES:
                    found.append("%s %s %s %s" % (name, sign, key, line))
    return found


def loads_by_process(trace):
    """The libraries each process loaded, by the process's id, from Wine's load trace."""
    loaded = {}
    for line in trace.splitlines():
        match = _LOADED.match(line)
        if match:
            process, path = match.groups()
            loaded.setdefault(process, []).append(path.split("\\")[-1].lower())
    return loaded


def main():
    with_xvfb, run_under_wine, test_program, program = sys.argv[1:5]
    base = base_prefix(run_under_wine)
    # Beside the build's prefix, on its file system, where its files can be linked.
    scratch = tempfile.mkdtemp(prefix="privacy-", dir=os.path.dirname(base))
    prefix = os.path.join(scratch, "prefix")
    settled = os.path.join(scratch, "settled")
    env = dict(os.environ, KARTINI_WINE_PREFIX=prefix)
    try:
        copy_prefix(base, prefix)
        # Wine's first start in the copy with a program of its own that does nothing.
        run([with_xvfb, prefix, run_under_wine, "cmd.exe", "/c", "exit"], env=env)
        end_wine(prefix)
        os.mkdir(settled)
        for name in REGISTRY_FILES:
            shutil.copy2(os.path.join(prefix, name), settled)
        before = files(prefix)
        # And beside the program, and in the folder it starts in, where a program keeps its
        # settings when it is carried on a stick.
        beside = {folder: folder_files(folder)
                  for folder in {os.path.dirname(os.path.abspath(program)), os.getcwd()}}

        session = dict(env, KARTINI_PROGRAM="Z:" + os.path.abspath(program),
                       KARTINI_WINEDEBUG="-all,+pid,+loaddll")
        result = subprocess.run([with_xvfb, prefix, run_under_wine, test_program,
                                 "--gtest_filter=" + SESSION], env=session,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                errors="replace")
        end_wine(prefix)
        print(result.stdout)
        if result.returncode != 0:
            print(result.stderr[-4000:])
            print("the session failed")
            return 1

        failures = []
        loaded = loads_by_process(result.stderr)
        programs = [libraries for libraries in loaded.values()
                    if libraries and libraries[0] == os.path.basename(program).lower()]
        tests = len(re.findall(r"^\[       OK \]", result.stdout, re.MULTILINE))
        print("%d runs of %s, %d tests" % (len(programs), os.path.basename(program), tests))
        if tests != len(SESSION.split(":")) or len(programs) != tests:
            failures.append("the load trace saw %d runs of the program in %d tests" %
                            (len(programs), tests))
        for libraries in programs:
            for library in sorted(set(libraries) & NETWORK_LIBRARIES):
                failures.append("the program loaded " + library)
        if programs:
            print("the program loaded: " + " ".join(sorted(set(sum(programs, [])))))

        failures += changes(before, files(prefix), settled, prefix)
        for folder, was in beside.items():
            now = folder_files(folder)
            failures += ["%s: %s -> %s" % (path, was.get(path, "absent"), now.get(path, "absent"))
                         for path in sorted(set(was) | set(now)) if was.get(path) != now.get(path)]
        for failure in failures:
            print(failure)
        print("passed" if not failures else "FAILED")
        return 1 if failures else 0
    finally:
        end_wine(prefix)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    # CTest's time limit ends the test with SIGTERM: the copy of the prefix goes too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())

#!/usr/bin/python3
"""Orca, the screen reader, started as its own starter (/usr/bin/orca) starts it, with two
differences for a test session:

- its debug log, where it writes everything it says, goes out line by line, so that a test can
  read what was said as soon as it was said (the starter's log is written in blocks);
- it runs beside Orcas of the same user on other displays, which the starter refuses to do.

    run_orca.py DEBUG_LOG
"""

import sys


def main():
    from orca import debug

    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(None, {})  # the settings in $XDG_DATA_HOME/orca
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())

"""Listens for the window:activate events of a program's windows over AT-SPI.

  atspi_activations.py PID TITLE COUNT READY

Prints "ready" to the file READY once it listens, then waits until the
program (process PID) has sent COUNT window:activate events for windows
titled TITLE, and prints how many it saw; fails when fewer came within the
time allowed.
"""
import sys
import threading

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 30


def main():
    pid, title, count, ready = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
    seen = []

    def on_event(event):
        try:
            if event.source.name == title and event.host_application.get_process_id() == pid:
                seen.append(event.type)
                if len(seen) >= count:
                    pyatspi.Registry.stop()
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "window:activate")
    GLib.timeout_add_seconds(TIMEOUT_S, lambda: pyatspi.Registry.stop() or False)
    GLib.idle_add(lambda: open(ready, "w").write("ready\n") and False)
    pyatspi.Registry.start()
    print(len(seen))
    if len(seen) < count:
        sys.exit(f"FAIL: {len(seen)} window:activate events of {title!r}, not {count}")


if __name__ == "__main__":
    main()

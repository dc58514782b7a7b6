"""Every control of every shown window of the program has a name over AT-SPI;
every window is a window to a screen reader, the dialog a dialog, and no wait
label out of view is among a window's controls.

  atspi_all_named.py PID TITLE... [--dialog TITLE]

The program (process PID) shows the windows captioned TITLE... and, after
--dialog, its modal dialog; each of them must be on the accessibility bus,
and in each one every text box, list, button and option button must carry a
name a screen reader can speak. Each window must have the role frame and the
dialog the role dialog (a plain widget would be a filler), and no window may
hold a control whose name begins with "Please wait" while nothing runs: the
wait labels are then out of view.
"""
import sys
import time

import pyatspi

TIMEOUT = 20.0
CONTROL_ROLES = {"text", "entry", "list", "list box", "push button", "button", "radio button"}


def fail(message):
    sys.exit(f"FAIL: {message}")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


def shown_windows(app):
    return {w.name: w for w in app if w.getState().contains(pyatspi.STATE_SHOWING)}


def main():
    pid, titles = int(sys.argv[1]), sys.argv[2:]
    dialogs = set()
    if "--dialog" in titles:
        at = titles.index("--dialog")
        dialogs = {titles[at + 1]}
        titles = titles[:at] + titles[at + 1:]
    deadline = time.monotonic() + TIMEOUT
    while True:
        app = application(pid)
        windows = shown_windows(app) if app is not None else {}
        if all(title in windows for title in titles):
            break
        if time.monotonic() > deadline:
            fail(f"windows not on the accessibility bus: {sorted(set(titles) - set(windows))}")
        time.sleep(0.05)

    unnamed = []
    for title in titles:
        controls = [c for c in descendants(windows[title]) if c.getRoleName() in CONTROL_ROLES]
        if not controls:
            fail(f"{title!r} shows no control")
        unnamed += [f"{title!r}: a {c.getRoleName()}" for c in controls if not c.name.strip()]
    if unnamed:
        fail("controls without a name: " + "; ".join(unnamed))
    print("AT-SPI: every control of every window has a name")

    wrong = []
    for title in titles:
        role = "dialog" if title in dialogs else "frame"
        if windows[title].getRoleName() != role:
            wrong.append(f"{title!r} is a {windows[title].getRoleName()}, not a {role}")
    if wrong:
        fail("; ".join(wrong))
    waiting = [title for title in titles
               if any(c.name.strip().startswith("Please wait") for c in descendants(windows[title]))]
    if waiting:
        fail(f"a wait label out of view is in the accessibility tree of {waiting}")
    print("AT-SPI: every window is a frame, the dialog a dialog, and no wait label out of view is shown")


if __name__ == "__main__":
    main()

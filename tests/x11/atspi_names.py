"""The Names window as a screen reader finds it, driven over AT-SPI alone.

  atspi_names.py PID ITEMS_FILE

The program (process PID) shows its Names window. The script reads the names
and roles of its controls, types ITEMS_FILE into the path box, chooses the
straight list, presses OK through the Action interface, reads the message box
that names the output file, checks Names.txt beside ITEMS_FILE, and presses
the message box's OK, after which the launcher is back.
"""
import os
import sys
import time

import pyatspi

TIMEOUT = 20.0

# The controls of the Names window: a text box is named after its label,
# buttons and option buttons by their captions (access-key marks dropped).
EXPECTED = [
    ({"text", "entry"}, "Pathname of items file for input"),
    ({"text", "entry"}, "Names per column"),
    ({"radio button"}, "Two column paginated"),
    ({"radio button"}, "Straight list"),
    ({"push button", "button"}, "OK"),
    ({"push button", "button"}, "Cancel"),
]


def fail(message):
    sys.exit(f"FAIL: {message}")


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under a running handler
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def has_state(accessible, state):
    return accessible.getState().contains(state)


def shown_window(app, name):
    for window in app:
        if window.name == name and has_state(window, pyatspi.STATE_SHOWING):
            return window
    return None


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


def control(window, roles, name):
    for child in descendants(window):
        if child.name == name and child.getRoleName() in roles:
            return child
    return None


def do_action(accessible, names):
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in names:
            if not actions.doAction(i):
                fail(f"action {actions.getName(i)} on {accessible.name!r} refused")
            return
    fail(f"{accessible.name!r} offers none of {sorted(names)}")


def expected_names_txt(items_file):
    return [
        b"",
        b"",
        b"Taxon list   " + os.path.basename(items_file).encode() + b"   ",  # the date follows
        b"",
        b"",
        b"",
        b" 1    Aaa bbb ",
        b" 2    Ccc ddd eee",
        b"",
        b"Number of names =   2 ",
    ]


def main():
    pid, items_file = int(sys.argv[1]), sys.argv[2]
    output = os.path.join(os.path.dirname(items_file), "Names.txt")

    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    names = wait_for("the Names window", lambda: shown_window(app, "Names"))

    controls = {}
    for roles, name in EXPECTED:
        found = control(names, roles, name)
        if found is None:
            present = sorted({(c.getRoleName(), c.name) for c in descendants(names)})
            fail(f"no {'/'.join(sorted(roles))} named {name!r}; the window holds {present}")
        controls[name] = found

    path_box = controls["Pathname of items file for input"]
    if not path_box.queryEditableText().setTextContents(items_file):
        fail("the path box refused its text")
    wait_for("the typed path", lambda: path_box.queryText().getText(0, -1) == items_file)

    straight = controls["Straight list"]
    do_action(straight, {"toggle", "press", "click"})
    wait_for("Straight list selected", lambda: has_state(straight, pyatspi.STATE_CHECKED))
    per_column = controls["Names per column"]
    wait_for("Names per column disabled", lambda: not has_state(per_column, pyatspi.STATE_ENABLED))

    do_action(controls["OK"], {"press", "click"})

    message = "Your output file is: " + output

    def message_box():
        for window in app:
            if has_state(window, pyatspi.STATE_SHOWING) and window.name == "OmbrixUtils":
                for child in descendants(window):
                    if child.getRoleName() == "label" and child.name == message:
                        return window
        return None

    box = wait_for(f"the message box {message!r}", message_box)

    with open(output, "rb") as f:
        lines = f.read().split(b"\r\n")
    expected = expected_names_txt(items_file)
    if lines[-1] != b"" or len(lines) - 1 != len(expected):
        fail(f"Names.txt holds {lines!r}")
    for number, (line, want) in enumerate(zip(lines, expected), start=1):
        matches = line.startswith(want) and len(line) > len(want) if number == 3 else line == want
        if not matches:
            fail(f"Names.txt line {number} is {line!r}, expected {want!r}")

    ok = control(box, {"push button", "button"}, "OK")
    if ok is None:
        fail("the message box has no OK button")
    do_action(ok, {"press", "click"})
    wait_for("the message box to close", lambda: shown_window(app, "OmbrixUtils") is None)
    wait_for("the launcher", lambda: shown_window(app, "Ombrix utilities.  April 2007.  Pelmark"))
    wait_for("the Names window hidden", lambda: shown_window(app, "Names") is None)
    print("AT-SPI: Names window read, driven and run through the accessibility bus")


if __name__ == "__main__":
    main()

"""A file opened with the program, as a file manager's "Open with" does it.

  atspi_open.py PID FILE

The program (process PID) was started with --open FILE. Over AT-SPI the
script opens Pick and then MoveNew from the launcher, checks that Pick's
Items path box holds FILE and MoveNew's folder box FILE's folder, and leaves
each tool with Cancel.
"""
import os
import sys

import pyatspi

from atspi_names import application, control, descendants, do_action, fail, has_state, shown_window, wait_for

LAUNCHER = "Ombrix utilities.  April 2007.  Pelmark"


def text_boxes(window):
    return [c for c in descendants(window) if c.getRoleName() in {"text", "entry"}]


def main():
    pid, path = int(sys.argv[1]), sys.argv[2]
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    for option, title, expected in (("Pick", "Pick", path), ("Movenew", "MoveNew", os.path.dirname(path))):
        launcher = wait_for("the launcher", lambda: shown_window(app, LAUNCHER))
        button = control(launcher, {"radio button"}, option)
        do_action(button, {"toggle", "press", "click"})
        wait_for(f"{option} selected", lambda: has_state(button, pyatspi.STATE_CHECKED))
        do_action(control(launcher, {"push button", "button"}, "OK"), {"press", "click"})
        tool = wait_for(f"the {title} window", lambda: shown_window(app, title))
        texts = [box.queryText().getText(0, -1) for box in text_boxes(tool)]
        if expected not in texts:
            fail(f"no box of {title} holds {expected!r}: {texts!r}")
        do_action(control(tool, {"push button", "button"}, "Cancel"), {"press", "click"})
        wait_for(f"the {title} window hidden", lambda: shown_window(app, title) is None)
    print("AT-SPI: --open FILE filled Pick's path box and MoveNew's folder box")


if __name__ == "__main__":
    main()

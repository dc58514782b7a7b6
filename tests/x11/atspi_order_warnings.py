"""Mix's order warnings stopped as a screen reader user stops them, over AT-SPI.

  atspi_order_warnings.py PID CLOSING

The program (process PID) runs Mix on a recipient whose items are out of
order. The script waits for the first warning's box, ticks its check box
"Show no more order warnings in this run" and presses OK, all through the
Action interface; the next box must be the closing message, whose text is
CLOSING (its lines joined by a line feed), and its OK is pressed too. No
other box may come between.
"""
import sys

import pyatspi

from atspi_names import application, control, descendants, do_action, fail, has_state, wait_for

CHECK_BOX = "Show no more order warnings in this run"


def shown_box(app):
    for window in app:
        if window.name == "OmbrixUtils" and has_state(window, pyatspi.STATE_SHOWING):
            return window
    return None


def box_text(box):
    for child in descendants(box):
        if child.getRoleName() == "label" and child.name:
            return child.name
    return None


def main():
    pid, closing = int(sys.argv[1]), sys.argv[2]
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    warning = wait_for("the first order warning", lambda: shown_box(app))
    text = box_text(warning)
    if not text or " out of order in " not in text:
        fail(f"the first box says {text!r}, not an order warning")
    check_box = control(warning, {"check box"}, CHECK_BOX)
    if check_box is None:
        fail(f"the warning has no check box {CHECK_BOX!r}: {[(c.getRoleName(), c.name) for c in descendants(warning)]}")
    do_action(check_box, {"toggle", "press", "click"})
    wait_for("the check box ticked", lambda: has_state(check_box, pyatspi.STATE_CHECKED))
    do_action(control(warning, {"push button", "button"}, "OK"), {"press", "click"})

    def next_box():
        box = shown_box(app)
        return box if box is not None and box_text(box) != text else None

    box = wait_for("the box after the first warning", next_box)
    seen = box_text(box)
    if seen != closing:
        fail(f"the next box says {seen!r}, not {closing!r}")
    do_action(control(box, {"push button", "button"}, "OK"), {"press", "click"})
    wait_for("the closing message to close", lambda: shown_box(app) is None)
    print("AT-SPI: one order warning, its check box ticked, then the closing message with its count")


if __name__ == "__main__":
    main()

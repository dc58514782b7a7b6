"""Presses a button as a screen reader does, through its AT-SPI action.

  atspi_press.py PID WINDOW BUTTON

The program (process PID) shows the window captioned WINDOW; the script
presses its button captioned BUTTON (access-key mark dropped) and returns;
whatever the press does is for the caller to check.
"""
import sys

from atspi_names import application, control, do_action, fail, shown_window, wait_for


def main():
    pid, title, caption = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    window = wait_for(f"the {title} window", lambda: shown_window(app, title))
    button = control(window, {"push button", "button"}, caption)
    if button is None:
        fail(f"{title!r} has no button {caption!r}")
    do_action(button, {"press", "click"})


if __name__ == "__main__":
    main()

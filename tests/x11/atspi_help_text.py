"""A help window's text as a screen reader reads it, over AT-SPI.

  atspi_help_text.py PID WINDOW TEXT_FILE COPIES

The program (process PID) shows the help window captioned WINDOW with its
text drawn COPIES times, one copy below the other. Its text object (a
read-only text, "Help text") must hold the lines of TEXT_FILE (UTF-8, one a
line), COPIES times, joined by line feeds; the first character of each line
that is not a blank must stand where it is drawn: in the window for the first
copy, each line under the one before, as a screen reader's review of the
screen finds them.
"""
import sys

import pyatspi

from atspi_names import application, descendants, fail, has_state, shown_window, wait_for


def main():
    pid, title, text_file, copies = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
    with open(text_file, encoding="utf-8") as f:
        lines = f.read().split("\n")[:-1] * copies
    want = "\n".join(lines)
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    window = wait_for(f"the {title} window", lambda: shown_window(app, title))

    def text_object():
        for child in descendants(window):
            if child.getRoleName() == "text" and child.name == "Help text":
                return child
        return None

    found = wait_for("the help window's text object", text_object)
    if has_state(found, pyatspi.STATE_EDITABLE):
        fail("the help text is editable")
    text = found.queryText()
    seen = text.getText(0, -1)
    if seen != want:
        fail(f"the help text reads {seen!r}, not {want!r}")
    frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The first copy stands in the window; later ones are drawn below it,
    # past its foot.
    first_copy = len(lines) // copies
    offset, tops = 0, []
    for number, line in enumerate(lines):
        for column, character in enumerate(line):
            if character == " ":
                continue
            x, y, width, height = text.getCharacterExtents(offset + column, pyatspi.DESKTOP_COORDS)
            inside = (frame.x <= x and x + width <= frame.x + frame.width and frame.y <= y
                      and y + height <= frame.y + frame.height)
            if width <= 0 or height <= 0 or (number < first_copy and not inside):
                fail(f"{character!r} of {line!r} stands at {x},{y} {width}x{height}, outside the window {frame}")
            tops.append(y)
            break
        offset += len(line) + 1
    if tops != sorted(tops) or len(set(tops)) != len(tops):
        fail(f"the lines do not stand one under another: {tops}")
    print(f"AT-SPI: {title!r} reads its {len(lines)} lines, each where it is drawn")


if __name__ == "__main__":
    main()

"""What the window manager made of the program's windows, and requests to it.

  wm.py managed ID...    wait until the window manager has taken each window
  wm.py title-bar ID...  check that no window offers a window menu, a close,
                         minimise or maximise button
  wm.py close ID         send the window manager's close request, as Alt+F4 does
  wm.py alt-f4 ID        wait until the window is the active one, then press
                         Alt+F4 on the keyboard for the window manager to act on
  wm.py viewable ID...   check that each window is still mapped and viewable
  wm.py icon ID...       check that each window gives the window manager an
                         icon (_NET_WM_ICON) of at least 48 x 48 pixels
  wm.py frame ID         the window manager's frame around the window: its id
                         and where the window lies in it, as "0xFRAME X Y"
  wm.py origin ID        where the outer edge of that frame lies on the screen,
                         as "X Y"
  wm.py outer ID         that frame's place and size on the screen, as
                         "X Y WIDTH HEIGHT", and the screen's, as "WIDTH HEIGHT"
  wm.py over ID UNDER    check that the middle of the window's frame lies on
                         the frame of the window UNDER
  wm.py find NAME        wait until a client window titled NAME is managed and
                         print its id
  wm.py activate ID      ask the window manager to activate the window, as a
                         click on it or a pager does, and wait until it is active
  wm.py keys ID KEY...   wait until the window is the active one, then press
                         each KEY on the keyboard (an X key name such as Return,
                         KP_Enter or Escape; Alt+k holds Alt down for k)

Window ids are the clients' own (as the program reports them), in hex.
"""
import sys
import time

from Xlib import X, XK, Xatom, display
from Xlib.ext import xtest
from Xlib.protocol import event

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
HINT_FUNCTIONS = 1 << 0
HINT_DECORATIONS = 1 << 1
FUNCTION_ALL = 1 << 0
FUNCTION_MINIMIZE = 1 << 3
FUNCTION_MAXIMIZE = 1 << 4
FUNCTION_CLOSE = 1 << 5
DECORATION_ALL = 1 << 0
DECORATION_TITLE = 1 << 3
DECORATION_MENU = 1 << 4
DECORATION_MINIMIZE = 1 << 5
DECORATION_MAXIMIZE = 1 << 6

FORBIDDEN_ACTIONS = (
    "_NET_WM_ACTION_MINIMIZE",
    "_NET_WM_ACTION_MAXIMIZE_HORZ",
    "_NET_WM_ACTION_MAXIMIZE_VERT",
)

d = display.Display()


def atom(name):
    return d.intern_atom(name)


def window(text):
    return d.create_resource_object("window", int(text, 16))


def prop(win, name, kind=X.AnyPropertyType):
    value = win.get_full_property(atom(name), kind)
    return None if value is None else list(value.value)


def managed(ids, timeout=20.0):
    deadline = time.monotonic() + timeout
    for text in ids:
        win = window(text)
        while prop(win, "WM_STATE") is None or prop(win, "_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM) is None:
            if time.monotonic() > deadline:
                sys.exit(f"window {text} was not taken by the window manager")
            time.sleep(0.05)


def title_bar_faults(text):
    win = window(text)
    faults = []
    hints = prop(win, "_MOTIF_WM_HINTS")
    if hints is None or len(hints) < 3:
        return ["no _MOTIF_WM_HINTS"]
    flags, functions, decorations = hints[:3]
    if not flags & HINT_FUNCTIONS:
        faults.append("functions left to the window manager")
    elif functions & (FUNCTION_ALL | FUNCTION_MINIMIZE | FUNCTION_MAXIMIZE | FUNCTION_CLOSE):
        faults.append(f"functions {functions:#x} allow close, minimise or maximise")
    if not flags & HINT_DECORATIONS:
        faults.append("decorations left to the window manager (it adds a window menu)")
    elif decorations & (DECORATION_ALL | DECORATION_MENU | DECORATION_MINIMIZE | DECORATION_MAXIMIZE):
        faults.append(f"decorations {decorations:#x} hold a menu or a button")
    elif not decorations & DECORATION_TITLE:
        faults.append("no title bar")
    allowed = {d.get_atom_name(a) for a in prop(win, "_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM) or []}
    faults += [f"the window manager allows {a}" for a in FORBIDDEN_ACTIONS if a in allowed]
    return faults


def title_bar(ids):
    failed = False
    for text in ids:
        for fault in title_bar_faults(text):
            print(f"window {text}: {fault}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


def close(text):
    win = window(text)
    protocols = prop(win, "WM_PROTOCOLS", Xatom.ATOM) or []
    delete = atom("WM_DELETE_WINDOW")
    if delete not in protocols:
        sys.exit(f"window {text} does not take WM_DELETE_WINDOW")
    message = event.ClientMessage(
        window=win, client_type=atom("WM_PROTOCOLS"), data=(32, [delete, X.CurrentTime, 0, 0, 0])
    )
    win.send_event(message, event_mask=X.NoEventMask)
    d.sync()


def wait_active(text, timeout=20.0):
    target = int(text, 16)
    deadline = time.monotonic() + timeout
    while (prop(d.screen().root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) or [0])[0] != target:
        if time.monotonic() > deadline:
            sys.exit(f"window {text} never became the active window")
        time.sleep(0.05)


def alt_f4(text):
    wait_active(text)
    alt = d.keysym_to_keycode(XK.XK_Alt_L)
    f4 = d.keysym_to_keycode(XK.XK_F4)
    for kind, key in ((X.KeyPress, alt), (X.KeyPress, f4), (X.KeyRelease, f4), (X.KeyRelease, alt)):
        xtest.fake_input(d, kind, key)
    d.sync()


def viewable(ids):
    failed = False
    for text in ids:
        if window(text).get_attributes().map_state != X.IsViewable:
            print(f"window {text} is no longer shown", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


def icon(ids):
    failed = False
    for text in ids:
        # Width, height, then that many ARGB pixels, for each size given.
        data = prop(window(text), "_NET_WM_ICON", Xatom.CARDINAL) or []
        sizes = []
        while len(data) >= 2 and len(data) >= 2 + data[0] * data[1]:
            width, height = data[0], data[1]
            pixels = data[2:2 + width * height]
            if any(pixel >> 24 for pixel in pixels):
                sizes.append((width, height))
            data = data[2 + width * height:]
        if not any(w >= 48 and h >= 48 for w, h in sizes):
            print(f"window {text} shows no icon of 48 x 48 pixels or more: {sizes}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


def frame(text):
    client = window(text)
    root = d.screen().root
    outer = client
    while True:
        parent = outer.query_tree().parent
        if parent == root:
            break
        outer = parent
    offset = client.translate_coords(outer, 0, 0)
    print(f"{outer.id:#x} {-offset.x} {-offset.y}")


def outer_frame(client):
    root = d.screen().root
    outer = client
    while True:
        parent = outer.query_tree().parent
        if parent == root:
            return outer
        outer = parent


def origin(text):
    geometry = outer_frame(window(text)).get_geometry()
    print(f"{geometry.x} {geometry.y}")


def outer(text):
    geometry = outer_frame(window(text)).get_geometry()
    screen = d.screen()
    print(geometry.x, geometry.y, geometry.width + 2 * geometry.border_width,
          geometry.height + 2 * geometry.border_width, screen.width_in_pixels, screen.height_in_pixels)


def over(text, under_text):
    box = outer_frame(window(text)).get_geometry()
    under = outer_frame(window(under_text)).get_geometry()
    x, y = box.x + box.width // 2, box.y + box.height // 2
    if not (under.x <= x < under.x + under.width and under.y <= y < under.y + under.height):
        sys.exit(f"window {text} is centred at {x} {y}, off the window {under_text} "
                 f"at {under.x} {under.y} {under.width}x{under.height}")


def find(name, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for client in prop(d.screen().root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []:
            win = d.create_resource_object("window", client)
            title = win.get_wm_name()
            if isinstance(title, bytes):
                title = title.decode(errors="replace")
            if title == name:
                print(f"{client:#x}")
                return
        time.sleep(0.05)
    sys.exit(f"no window titled {name!r} was managed")


def activate(text):
    root = d.screen().root
    # Source 2: a pager, which window managers obey without question.
    message = event.ClientMessage(
        window=window(text), client_type=atom("_NET_ACTIVE_WINDOW"), data=(32, [2, X.CurrentTime, 0, 0, 0])
    )
    root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.sync()
    wait_active(text)


def keys(text, names):
    wait_active(text)
    for name in names:
        held = []
        if name.startswith("Alt+"):
            held, name = [d.keysym_to_keycode(XK.XK_Alt_L)], name[4:]
        key = d.keysym_to_keycode(XK.string_to_keysym(name))
        if not key:
            sys.exit(f"no key {name!r}")
        for code in held:
            xtest.fake_input(d, X.KeyPress, code)
        xtest.fake_input(d, X.KeyPress, key)
        xtest.fake_input(d, X.KeyRelease, key)
        for code in held:
            xtest.fake_input(d, X.KeyRelease, code)
        d.sync()


def main():
    command, ids = sys.argv[1], sys.argv[2:]
    if command == "managed":
        managed(ids)
    elif command == "title-bar":
        title_bar(ids)
    elif command == "close" and len(ids) == 1:
        close(ids[0])
    elif command == "alt-f4" and len(ids) == 1:
        alt_f4(ids[0])
    elif command == "viewable":
        viewable(ids)
    elif command == "icon":
        icon(ids)
    elif command == "frame" and len(ids) == 1:
        frame(ids[0])
    elif command == "origin" and len(ids) == 1:
        origin(ids[0])
    elif command == "outer" and len(ids) == 1:
        outer(ids[0])
    elif command == "over" and len(ids) == 2:
        over(ids[0], ids[1])
    elif command == "find" and len(ids) == 1:
        find(ids[0])
    elif command == "activate" and len(ids) == 1:
        activate(ids[0])
    elif command == "keys" and len(ids) >= 2:
        keys(ids[0], ids[1:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

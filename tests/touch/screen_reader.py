"""What the game shows, read through AT-SPI as a screen reader reads it: every control in sight
with its role, name, description, value and place on the screen. Needs /usr/bin/python3 with
pyatspi, an accessibility bus on the session bus, and the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1."""

import time

import pyatspi
from gi.repository import Gio, GLib


# AT-SPI's own names of some roles changed between its versions ("push button" became "button"):
# a role is named here from its number, the same on Debian 12 and 13.
ROLE_NAMES = {
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_POPUP_MENU: "popup menu",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_SCROLL_BAR: "scroll bar",
    pyatspi.ROLE_TEXT: "text",
}


def role_of(acc):
    role = acc.getRole()
    return ROLE_NAMES.get(role) or acc.getRoleName()


class Control:
    __slots__ = ("role", "name", "description", "value", "rect", "window", "window_path", "enabled", "checked",
                 "depth", "accessible")

    def __init__(self, **fields):
        for k in self.__slots__:
            setattr(self, k, fields.get(k))

    def selections(self):
        """How many stretches of its text are selected (0 for a control without text)."""
        try:
            return self.accessible.queryText().getNSelections()
        except NotImplementedError:
            return 0

    def center(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    def __repr__(self):
        text = "%s %r" % (self.role, self.name)
        if self.description:
            text += " (%s)" % self.description
        if self.value is not None:
            text += " value=%g" % self.value
        return text + " at %s" % (self.rect,)


def bus_ready(limit=30):
    """Waits until the accessibility bus answers on the session bus: libatspi ends the process
    when it finds none."""
    end = time.monotonic() + limit
    while True:
        try:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 2000, None)
            return True
        except GLib.Error:
            if time.monotonic() >= end:
                return False
            time.sleep(0.2)


def find_app(pid, limit=30):
    """The application of process pid on the accessibility bus, waiting up to limit s."""
    end = time.monotonic() + limit
    while True:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue  # an application leaving the bus
        except Exception:
            pass  # the bus is still coming up
        if time.monotonic() >= end:
            return None
        time.sleep(0.25)


def _read(acc, window, window_path, depth, out):
    try:
        states = acc.getState()
        if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
            return
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            rect = (e.x, e.y, e.width, e.height)
        except NotImplementedError:
            rect = None
        try:
            value = acc.queryValue().currentValue
        except NotImplementedError:
            value = None
        control = Control(role=role_of(acc), name=acc.name or "", description=acc.description or "",
                          value=value, rect=rect, window=window, window_path=window_path, depth=depth,
                          accessible=acc,
                          enabled=states.contains(pyatspi.STATE_ENABLED),
                          checked=states.contains(pyatspi.STATE_CHECKED))
        children = list(acc)
    except Exception:
        return  # gone while it was read: the next look sees what replaced it
    out.append(control)
    for child in children:
        if child is not None:
            _read(child, window, window_path, depth + 1, out)


def windows(app):
    """The application's windows in sight: (role, title, accessible) of each."""
    found = []
    try:
        for w in app:
            if w is None:
                continue
            try:
                states = w.getState()
                if states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE):
                    found.append((role_of(w), w.name or "", w))
            except Exception:
                continue
    except Exception:
        pass
    return found


def controls(app):
    """Every control in sight, window by window; each knows the title of its window and the
    window's object path (two boxes of the same title are told apart by it)."""
    out = []
    for role, title, w in windows(app):
        try:
            path = w.path
        except Exception:
            continue
        _read(w, title, path, 0, out)
    return out

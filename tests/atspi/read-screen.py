#!/usr/bin/python3
"""Reads the game as a screen reader does, through AT-SPI: what it is told while a few keys
are pressed, then every control on the screen with its role, name, description and value.

Usage: read-screen.py KEYS...   (xdotool key names, pressed one by one, half a second apart)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TOLD = ("focus:", "object:state-changed:focused", "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:property-change:accessible-value")


def find_game():
    for _ in range(40):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "kruizel" in app.name.lower():
                return app
        time.sleep(0.25)
    sys.exit("read-screen: the game is not on the accessibility bus")


def describe(acc):
    value = None
    try:
        value = acc.queryValue().currentValue
    except NotImplementedError:
        pass
    parts = [acc.getRoleName(), repr(acc.name)]
    if acc.description:
        parts.append("description=" + repr(acc.description))
    if value is not None:
        parts.append("value=%g" % value)
    states = acc.getState()
    for state, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_CHECKED, "checked")):
        if states.contains(state):
            parts.append(word)
    if not states.contains(pyatspi.STATE_ENABLED):
        parts.append("unavailable")
    return " ".join(parts)


def walk(acc, depth):
    try:
        states = acc.getState()
    except Exception:
        return
    if depth > 1 and not states.contains(pyatspi.STATE_SHOWING):
        return
    print("  " * depth + describe(acc))
    for child in acc:
        if child is not None:
            walk(child, depth + 1)


def main():
    keys = sys.argv[1:]
    game = find_game()
    told = []

    def listener(event):
        if event.host_application is None or event.host_application.name != game.name:
            return
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        try:
            told.append("%s: %s" % (event.type, describe(event.source)))
        except Exception as e:  # an object gone meanwhile
            told.append("%s: (%s)" % (event.type, e))

    pyatspi.Registry.registerEventListener(listener, *TOLD)
    pending = list(keys)

    def next_key():
        if not pending:
            GLib.timeout_add(1000, lambda: pyatspi.Registry.stop())
            return False
        key = pending.pop(0)
        told.append("-- key " + key)
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        return True

    GLib.timeout_add(500, next_key)
    pyatspi.Registry.start()

    print("== told while the keys were pressed")
    for line in told:
        print(line)
    print("== on the screen")
    for window in game:
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            walk(window, 0)


if __name__ == "__main__":
    main()

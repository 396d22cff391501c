#!/usr/bin/python3
"""Kruizel played by a finger on a real X server with a touch screen (see desk.py), at two screen
sizes: every variant played through a whole game by taps, boxes closed by one tap on their OK,
the variants reached through the menu by taps, a second finger's tap while the first rests, a
slider's arrow held for a second, the agreement swiped, and the menus and a box's OK measured
against a finger. Controls and their places are read through AT-SPI (screen_reader.py).

Usage (touch.sh runs it inside a private session bus):
    touch.py GAME_FOLDER FEEDER WORK_FOLDER
Prints one line per case, "FAIL: ..." with the reason, and a summary; exits 1 on any failure.
Screenshots of failures are left in WORK_FOLDER.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import desk as desks
import screen_reader as reader

SIZES = [(1280, 800), (1920, 1080)]

# Generous limits for what a loaded machine may be slow to show; none is a measured time.
LIMIT = 20
BOX_LIMIT = 10

MENU = "Menu : dit spel gebruiken"
ANDER = "Ander spel"
HELP = "Hulp bij het spel"  # variant 3's help item
INFO = "Info Torvel"  # variant 1's item for the agreement
INFO_TITLE = "TORVEL - Uw partner in educatieve software"
AKKOORD = "Ik heb de overeenkomst gelezen en ga akkoord"
FINGER_MM = 9

X_WINS = {"X wint !": "gewonnen : 1", "O wint !": "verloren : 1", "Een gelijk spel !": "gelijk spel : 1"}
BEURT = {"Jij wint deze beurt !": "gewonnen : 1", "De computer wint !": "verloren : 1",
         "Niemand wint !": "gelijk spel : 1"}


class Variant:
    def __init__(self, number, item, title, ends, boxed=True):
        self.number = number
        self.item = item          # its item under "Ander spel"
        self.title = title        # its window's name, as a screen reader reads it
        self.ends = ends          # what ends a game -> the counter that then reads 1
        self.boxed = boxed        # a game's end comes in a box (variant 6 writes it on the screen)


VARIANTS = [
    Variant(1, "Kruizel 1 - Kleurenwissel", "Kruizel 1 - Kleurenwissel", X_WINS),
    Variant(2, "Kruizel 2 - Tegen de tijd", "Kruizel 2 - Tegen de tijd", BEURT),
    Variant(3, "Kruizel 3 - Gemakkelijk", "Kruizel 3 - Gemakkelijk", BEURT),
    Variant(4, "Kruizel 4 - Blits flitsend", "Kruizel 4 - Blits flitsend", BEURT),
    Variant(5, "Kruizel 5 - De zeerovers", "Kruizel 5 - De zeerovers",
            {"Jij wint deze beurt !": "gewonnen : 1", "De computer wint !": "verloren : 1",
             "Gelijk spel ! Niemand wint !": "gelijk spel : 1"}),
    Variant(6, "Kruizel 6 - Met geluiden", "Kruizel 6 - Met geluiden",
            {"Jij wint deze beurt !": "gewonnen : 1", "De computer wint deze beurt !": "verloren : 1",
             "Gelijk spel ! Niemand wint !": "gelijk spel : 1"}, boxed=False),
    Variant(7, "Kruizel 7 - Onoverwinnelijk", "Kruizel 7 - Onoverwinnelijk",
            {"Jij bent de winnaar !": "gewonnen : 1", "De computer heeft gewonnen !": "verloren : 1",
             "Gelijk spel ! Niemand wint !": "gelijk spel : 1"}),
]
BY_NUMBER = {v.number: v for v in VARIANTS}

# The sliders: variant, accessible name, lowest level.
SLIDERS = [
    (1, "Moeilijkheidsgraad : hoe slim is de computer ?", 1),
    (2, "De tijd om te spelen", 2),
]
HOLD_SECONDS = 1.0
MOST_STEPS_HELD = 3
STILL_SECONDS = 1.0   # how long a level must stay put once the finger is up
# The second finger: its variant, and the picture beside the board where the first one rests.
SECOND_FINGER = (3, "Een slak onder een regenboog")

COUNTER = re.compile(r"^(gewonnen|verloren|gelijk spel)\W*(\d+)$")


def words(text):
    """A name as its words: a screen reader hears "Menu : dit spel gebruiken" and "Menu, dit
    spel gebruiken" alike, and the game names its controls in words without signs."""
    text = (text or "").lower().replace("/", " of ")
    return " ".join(re.sub(r"[^\w ]+", " ", text).split())


def same(name, wanted):
    return words(name) == words(wanted)
EMPTY = "leeg"


class Failure(Exception):
    pass


def wait_for(check, limit=LIMIT):
    return desks.wait_until(check, limit)


class Game:
    """The game on the desk, looked at through AT-SPI and played by taps."""

    def __init__(self, desk, folder, log_path):
        self.desk = desk
        env = desk.env()
        env.pop("WAYLAND_DISPLAY", None)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.log = open(log_path, "w")
        self.proc = subprocess.Popen(["./kruizel"], cwd=folder, env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.app = None

    def connect(self):
        self.app = reader.find_app(self.proc.pid, 60)
        if self.app is None:
            raise Failure("the game did not come on the accessibility bus")

    def alive(self):
        return self.proc.poll() is None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    # ---- looking

    def look(self):
        if not self.alive():
            raise Failure("the game has ended (exit status %s)" % self.proc.returncode)
        return reader.controls(self.app)

    @staticmethod
    def in_window(controls, title):
        return [c for c in controls if same(c.window, title)]

    @staticmethod
    def find(controls, name, role=None):
        for c in controls:
            if same(c.name, name) and (role is None or c.role == role) and c.rect and c.rect[2] > 0:
                return c
        return None

    def boxes(self, controls):
        """The open message boxes: (window control, text, OK button)."""
        found = []
        for c in controls:
            if c.depth == 0 and c.role in ("alert", "dialog"):
                inside = [d for d in controls if d.window == c.window and d.window_path == c.window_path]
                text = " ".join(d.name for d in inside if d.role == "label" and d.name)
                ok = next((d for d in inside if d.role == "push button" and d.name == "OK"), None)
                found.append((c, text, ok))
        return found

    def cells(self, controls, title):
        """Vakje 1 to 9 of the window: their controls, by number."""
        found = {}
        for c in self.in_window(controls, title):
            m = re.match(r"^Vakje ([1-9])$", c.name)
            if m and c.role == "push button":
                found[int(m.group(1))] = c
        return found

    def counters(self, controls, title):
        found = {}
        for c in self.in_window(controls, title):
            m = COUNTER.match(c.name)
            if m and c.role == "label":
                found[m.group(1)] = int(m.group(2))
        return found

    def window_shown(self, title):
        return any(c.depth == 0 and same(c.window, title) for c in self.look())

    # ---- touching

    def tap(self, control, finger=0):
        self.desk.tap(control.center(), finger)

    def tap_named(self, name, title=None, role=None):
        controls = self.look()
        if title:
            controls = self.in_window(controls, title)
        c = self.find(controls, name, role)
        if c is None:
            raise Failure("no '%s' in sight" % name)
        self.tap(c)
        return c

    def close_box(self, box):
        """One tap on the box's OK; the box must be gone after it."""
        window, text, ok = box
        if ok is None:
            raise Failure("the box '%s' has no OK button in sight" % text)
        self.tap(ok)
        gone = wait_for(lambda: not any(b[0].window_path == window.window_path for b in self.boxes(self.look())),
                        BOX_LIMIT)
        if not gone:
            raise Failure("the box '%s' stayed open after one tap on its OK at %s" % (text, ok.center()))

    def recover(self):
        """After a failed case: boxes closed and menus put away, by as many taps as it takes."""
        for _ in range(5):
            try:
                controls = self.look()
            except Failure:
                return
            open_boxes = self.boxes(controls)
            menus = [c for c in controls if c.role == "popup menu"]
            if open_boxes:
                _, _, ok = open_boxes[0]
                if ok:
                    self.tap(ok)
            elif menus:
                # A tap beside the menu, on the window's title bar, puts it away.
                w, _ = self.desk.size
                self.desk.tap((w - 200, 5))
            else:
                return
            time.sleep(0.5)

    def open_variant(self, variant):
        """Through the menu, by taps: the menu, "Ander spel", the variant's item."""
        current = next((c for c in self.look() if c.depth == 0 and c.role == "frame"), None)
        self.tap_named(MENU, role="menu item")
        item = wait_for(lambda: self.find(self.look(), ANDER, "menu item"))
        if not item:
            raise Failure("the menu did not open on a tap on '%s'" % MENU)
        self.tap(item)
        entry = wait_for(lambda: self.find(self.look(), variant.item, "menu item"))
        if not entry:
            raise Failure("'%s' did not open its games on a tap" % ANDER)
        if not entry.enabled:
            raise Failure("'%s' is not available in the menu" % variant.item)
        self.tap(entry)
        if not wait_for(lambda: self.window_shown(variant.title)):
            raise Failure("'%s' did not open on a tap on its item" % variant.title)
        if current and not same(current.window, variant.title):
            if not wait_for(lambda: not self.window_shown(current.window)):
                raise Failure("'%s' stayed in sight after '%s' opened" % (current.window, variant.title))


# ---- the cases

def x_geometries(game):
    """The game's windows in sight on the X server: (x, y, width, height) of each."""
    env = game.desk.env()
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.proc.pid)], env=env,
                         capture_output=True, text=True).stdout.split()
    found = []
    for wid in ids:
        info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        try:
            found.append(tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                         "Width", "Height")))
        except (KeyError, ValueError):
            continue  # gone meanwhile
    return found


def check_window(game, size):
    """The game's window fills the screen under the window manager's title bar, and AT-SPI
    places it where the X server does: the taps go where the controls are read."""
    title = VARIANTS[0].title
    width, height = size
    seen = [None, []]

    def maximised():
        f = next((c for c in game.look() if c.depth == 0 and same(c.window, title)), None)
        seen[:] = [f, x_geometries(game)]
        return (f and f.rect[0] == 0 and f.rect[2] == width and f.rect[1] + f.rect[3] == height
                and f.rect in seen[1])

    if not wait_for(maximised):
        frame, geometries = seen
        if frame is None:
            raise Failure("no window '%s' on the accessibility bus" % title)
        raise Failure("the window is not maximised on the %dx%d screen where AT-SPI and the X server agree: "
                      "AT-SPI has it at %s, the X server at %s" % (width, height, frame.rect, geometries))
    frame = seen[0]
    return "window %s at %d,%d on the X server and on the accessibility bus" % (
        "x".join(map(str, frame.rect[2:])), frame.rect[0], frame.rect[1])


def tap_starten(game, variant, finger=0):
    controls = game.in_window(game.look(), variant.title)
    starten = game.find(controls, "Starten", "push button")
    if starten is None:
        raise Failure("no 'Starten' in sight")
    game.tap(starten, finger)
    if not wait_for(lambda: game.find(game.in_window(game.look(), variant.title), "Starten", "push button") is None):
        raise Failure("'Starten' did not answer the tap at %s" % (starten.center(),))


def whose_turn_is_mine(game, variant, controls):
    if variant.number != 6:
        return True
    # Variant 6 takes a cell only in the child's turn, which its messages tell.
    return game.find(game.in_window(controls, variant.title), "jouw beurt !", "label") is not None


def play_game(game, variant):
    """From "Starten" to the first game's end, every cell by a tap; its box closed by one tap."""
    tap_starten(game, variant)
    taps = []
    end_deadline = time.monotonic() + 120
    while time.monotonic() < end_deadline:
        controls = game.look()
        boxes = game.boxes(controls)
        if boxes:
            box = boxes[0]
            text = box[1]
            # Read in words, and perhaps with the score after it.
            text = next((t for t in variant.ends if words(text).startswith(words(t))), text)
            if text not in variant.ends or not variant.boxed:
                game.close_box(box)
                raise Failure("a box '%s' after the taps on %s" % (text, ", ".join(taps)))
            game.close_box(box)
            counter = variant.ends[text]
            if not wait_for(lambda: game.find(game.in_window(game.look(), variant.title), counter, "label")):
                raise Failure("after the box '%s' the screen does not read '%s'" % (text, counter))
            return "'Starten', %d cells (%s), the box '%s' closed by one tap on OK, '%s'" % (
                len(taps), ", ".join(taps), text, counter)
        counts = game.counters(controls, variant.title)
        if sum(counts.values()) > 0:
            if variant.boxed:
                raise Failure("the score reads %s after the taps on %s, and no box told of the game's end" % (
                    counts, ", ".join(taps)))
            return "'Starten', %d cells (%s), the game's end on the screen, %s" % (
                len(taps), ", ".join(taps), ", ".join("%s : %d" % kv for kv in sorted(counts.items())))
        cells = game.cells(controls, variant.title)
        if len(cells) != 9:
            raise Failure("the board shows %d cells, not 9" % len(cells))
        free = [n for n, c in sorted(cells.items()) if c.description == EMPTY and c.enabled]
        if not free or not whose_turn_is_mine(game, variant, controls):
            time.sleep(0.2)  # the computer's move is on its way
            continue
        # The centre first, then the corners: a game that ends soon.
        n = next(k for k in (5, 1, 9, 3, 7, 2, 4, 6, 8) if k in free)
        cell = cells[n]
        before = dict(counts)
        game.tap(cell)
        taps.append("Vakje %d" % n)
        if len(taps) > 9:
            raise Failure("no end after taps on %s" % ", ".join(taps))

        def answered():
            now = game.look()
            if game.boxes(now):
                return True
            if game.counters(now, variant.title) != before:
                return True
            c = game.cells(now, variant.title).get(n)
            return c is not None and c.description != EMPTY
        if not wait_for(answered):
            raise Failure("Vakje %d did not answer a tap at %s: it still reads '%s'" % (n, cell.center(), EMPTY))
    raise Failure("no end of the game after taps on %s" % ", ".join(taps))


def arrows(bar):
    """The two arrows of a horizontal slider: square, one at each end."""
    x, y, w, h = bar.rect
    return (x + h // 2, y + h // 2), (x + w - 1 - h // 2, y + h // 2)


def slider_value(game, variant, name):
    bar = game.find(game.in_window(game.look(), variant.title), name, "scroll bar")
    if bar is None or bar.value is None:
        raise Failure("no slider '%s' with a value in sight" % name)
    return bar


def level_at_rest(read):
    """The value read() gives once it has stayed the same in every look for STILL_SECONDS."""
    last = [None, None]

    def settled():
        now = read()
        if now != last[0]:
            last[:] = [now, time.monotonic()]
        return time.monotonic() - last[1] >= STILL_SECONDS
    wait_for(settled)
    return last[0]


def hold_slider(game, variant, name, lowest):
    """Taps on the left arrow go down one step each to the lowest level; then a finger rests on
    the right arrow for a second: the level rises, by three steps at most."""
    bar = slider_value(game, variant, name)
    left, right = arrows(bar)
    level = int(bar.value)
    taps = 0
    while level > lowest:
        game.desk.tap(left)
        taps += 1
        if not wait_for(lambda: int(slider_value(game, variant, name).value) != level):
            raise Failure("a tap on the left arrow at %s left the level at %d" % (left, level))
        now = int(slider_value(game, variant, name).value)
        if now != level - 1:
            raise Failure("a tap on the left arrow moved the level from %d to %d, not one step" % (level, now))
        level = now
        if taps > 20:
            raise Failure("the level never reached %d" % lowest)
    game.desk.down(0, *right)
    time.sleep(HOLD_SECONDS)
    game.desk.up(0, *right)
    # Once the finger is up the level stays put (a slider that repeats on after the finger has
    # gone runs on, and is caught by the count below).
    held = level_at_rest(lambda: int(slider_value(game, variant, name).value))
    steps = held - lowest
    if steps < 1:
        raise Failure("a finger resting %g s on the right arrow at %s did not move the level from %d" % (
            HOLD_SECONDS, right, lowest))
    if steps > MOST_STEPS_HELD:
        raise Failure("a finger resting %g s on the right arrow moved the level %d steps (%d to %d), more than %d" % (
            HOLD_SECONDS, steps, lowest, held, MOST_STEPS_HELD))
    return "%d taps on the left arrow, one step each, to %d; held %g s on the right arrow: %d to %d" % (
        taps, lowest, HOLD_SECONDS, lowest, held)


def swipe_agreement(game, variant):
    """"Info Torvel" from the menu: a finger swipes up over the agreement, which scrolls along and
    gets nothing selected; its button leads back to the game by a tap."""
    game.tap_named(MENU, title=variant.title, role="menu item")
    item = wait_for(lambda: game.find(game.look(), INFO, "menu item"))
    if not item:
        raise Failure("no '%s' in the menu after a tap on '%s'" % (INFO, MENU))
    game.tap(item)

    def agreement():
        controls = game.in_window(game.look(), INFO_TITLE)
        text = next((c for c in controls if c.role == "text" and c.rect and c.rect[2] > 0), None)
        bar = next((c for c in controls if c.role == "scroll bar" and c.value is not None), None)
        return text and bar and (text, bar)
    found = wait_for(agreement)
    if not found:
        raise Failure("'%s' did not show the agreement with its scroll bar after a tap on '%s'" % (INFO_TITLE, INFO))
    text, bar = found
    try:
        if bar.value != 0:
            raise Failure("the agreement opens scrolled to %g" % bar.value)
        x, y, w, h = text.rect
        column = x + (w - bar.rect[2]) // 2
        top, bottom = y + h * 15 // 100, y + h * 85 // 100
        game.desk.down(0, column, bottom)
        for k in range(1, 9):
            time.sleep(0.03)
            game.desk.move(0, column, bottom - (bottom - top) * k // 8)
        game.desk.up(0, column, top)

        def position():
            now = agreement()
            return now[1].value if now else None
        scrolled = level_at_rest(position)
        now = agreement()
        selected = now[0].selections() if now else 0
        if not scrolled:
            raise Failure("a swipe up from %d to %d did not scroll the agreement (its scroll bar stays at %s)" % (
                bottom, top, scrolled))
        if selected:
            raise Failure("a swipe up scrolled the agreement to %g, and selected %d stretch(es) of its text" % (
                scrolled, selected))
    finally:
        akkoord = game.find(game.in_window(game.look(), INFO_TITLE), AKKOORD, "push button")
        if akkoord:
            game.tap(akkoord)
    if not wait_for(lambda: game.window_shown(variant.title)):
        raise Failure("a tap on '%s' did not lead back to '%s'" % (AKKOORD, variant.title))
    return "a swipe up from %d to %d scrolled it to %g, nothing selected; '%s' tapped back to the game" % (
        bottom, top, scrolled, AKKOORD)


def rest_on_picture(game, variant):
    name = SECOND_FINGER[1]
    picture = game.find(game.in_window(game.look(), variant.title), name, "image")
    if picture is None:
        raise Failure("no picture '%s' to rest a finger on" % name)
    return picture.center()


def second_finger_starten(game, variant):
    """Finger 1 rests on the picture; finger 2 taps "Starten"."""
    rest = rest_on_picture(game, variant)
    game.desk.down(0, *rest)
    try:
        time.sleep(0.3)
        tap_starten(game, variant, finger=1)
    finally:
        game.desk.up(0, *rest)
    return "finger 1 on the picture at %s, 'Starten' answered finger 2's tap" % (rest,)


def second_finger_cell(game, variant):
    """With the match started, finger 1 rests on the picture and finger 2 taps a cell."""
    if game.find(game.in_window(game.look(), variant.title), "Starten", "push button"):
        tap_starten(game, variant)  # by one finger, so the cell is checked on its own
    cells = game.cells(game.look(), variant.title)
    cell = cells.get(5)
    if cell is None or cell.description != EMPTY:
        raise Failure("Vakje 5 is not free to play: %s" % cell)
    rest = rest_on_picture(game, variant)
    game.desk.down(0, *rest)
    try:
        time.sleep(0.3)
        game.desk.tap(cell.center(), 1)
        answered = wait_for(lambda: (game.cells(game.look(), variant.title).get(5) or cell).description != EMPTY)
    finally:
        game.desk.up(0, *rest)
    if not answered:
        raise Failure("Vakje 5 did not answer finger 2's tap at %s while finger 1 rested at %s" % (cell.center(), rest))
    return "finger 1 on the picture at %s, Vakje 5 took finger 2's tap" % (rest,)


def finger_pixels(desk):
    """9 mm in whole pixels on the screen's physical size, 96 dpi where the screen reports none
    (34 px: Qt rounds the millimetres it reports, so a target may come out a hair short of the
    exact 34.02)."""
    out = subprocess.run(["xrandr"], env=desk.env(), capture_output=True, text=True).stdout
    m = re.search(r" connected (?:primary )?(\d+)x\d+\+\d+\+\d+ .*?(\d+)mm x (\d+)mm", out)
    per_mm = 96 / 25.4
    if m and int(m.group(2)) > 0:
        per_mm = int(m.group(1)) / int(m.group(2))
    return round(FINGER_MM * per_mm)


def finger_targets(game, variant):
    """The menu bar's item, every item of the menu and of "Ander spel", and a box's OK (the help
    box, closed by one tap) are at least a finger wide on the touch screen."""
    need = finger_pixels(game.desk)
    small = []
    measured = {}

    def measure(control, what, both=True):
        w, h = control.rect[2:]
        measured.setdefault(what, []).append((w, h))
        if h < need or (both and w < need):
            small.append("%s '%s' %dx%d" % (what, control.name, w, h))

    bar_item = game.find(game.in_window(game.look(), variant.title), MENU, "menu item")
    if bar_item is None:
        raise Failure("no '%s' in sight" % MENU)
    measure(bar_item, "the menu bar's item")
    game.tap(bar_item)
    if not wait_for(lambda: game.find(game.look(), ANDER, "menu item")):
        raise Failure("the menu did not open on a tap on '%s'" % MENU)
    for c in game.look():
        if c.role == "menu item" and c.depth > bar_item.depth:
            measure(c, "a menu item", both=False)
    game.tap_named(ANDER, role="menu item")
    if not wait_for(lambda: game.find(game.look(), variant.item, "menu item")):
        raise Failure("'%s' did not open its games on a tap" % ANDER)
    for c in game.look():
        if c.role == "menu item" and c.name.startswith("Kruizel "):
            measure(c, "an item of '%s'" % ANDER, both=False)
    game.tap_named(HELP, role="menu item")
    box = wait_for(lambda: next(iter(game.boxes(game.look())), None))
    if not box:
        raise Failure("no box after a tap on '%s'" % HELP)
    if box[2] is None:
        raise Failure("the help box has no OK in sight")
    measure(box[2], "the help box's OK")
    game.close_box(box)
    if small:
        raise Failure("smaller than 9 mm (%d px here): %s" % (need, ", ".join(small)))
    return "at least %d px (9 mm) each: %s; the help box closed by one tap" % (need, "; ".join(
        "%s %s" % (what, ", ".join("%dx%d" % s for s in sorted(set(sizes)))) for what, sizes in measured.items()))


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def case(self, label, game, fn, *args):
        try:
            detail = fn(game, *args)
        except Failure as f:
            self.failed += 1
            shot = game.desk.screenshot("fail-%02d" % (self.passed + self.failed))
            print("FAIL: %s: %s (screenshot %s)" % (label, f, shot), flush=True)
            game.recover()
            return False
        except Exception as e:  # an AT-SPI or X error: named, and the run goes on
            self.failed += 1
            shot = game.desk.screenshot("fail-%02d" % (self.passed + self.failed))
            print("FAIL: %s: %s: %s (screenshot %s)" % (label, type(e).__name__, e, shot), flush=True)
            game.recover()
            return False
        self.passed += 1
        print("ok: %s: %s" % (label, detail), flush=True)
        return True


def run_size(report, desk, folder, work, size):
    tag = "%dx%d" % size
    desk.set_size(size)
    game = Game(desk, folder, os.path.join(work, "game-%s.log" % tag))
    try:
        try:
            game.connect()
        except Failure as f:
            report.failed += 1
            print("FAIL: %s: the game on the touch screen: %s" % (tag, f), flush=True)
            return
        report.case("%s the game's window maximised" % tag, game, check_window, size)

        def variant_label(v, what):
            return "%s variant %d %s: %s" % (tag, v.number, v.item.split(" - ", 1)[1], what)

        v1 = BY_NUMBER[1]
        number, name, lowest = SLIDERS[0]
        report.case(variant_label(v1, "slider '%s' held by a finger" % name), game, hold_slider, v1, name, lowest)
        report.case(variant_label(v1, "the agreement swiped by a finger"), game, swipe_agreement, v1)
        for v in VARIANTS:
            if v.number != 1:
                if not report.case(variant_label(v, "opened by taps through the menu"), game,
                                   lambda g, v=v: g.open_variant(v) or "'%s', '%s', '%s'" % (MENU, ANDER, v.item)):
                    continue
            report.case(variant_label(v, "a whole game by taps"), game, play_game, v)
        for number, name, lowest in SLIDERS[1:]:
            v = BY_NUMBER[number]
            if report.case(variant_label(v, "opened again by taps through the menu"), game,
                           lambda g, v=v: g.open_variant(v) or "fresh, before 'Starten'"):
                report.case(variant_label(v, "slider '%s' held by a finger" % name), game, hold_slider, v, name,
                            lowest)
        two = BY_NUMBER[SECOND_FINGER[0]]
        if report.case(variant_label(two, "opened again by taps through the menu"), game,
                       lambda g: g.open_variant(two) or "fresh, before 'Starten'"):
            report.case(variant_label(two, "'Starten' tapped by a second finger while one rests"), game,
                        second_finger_starten, two)
            report.case(variant_label(two, "a cell tapped by a second finger while one rests"), game,
                        second_finger_cell, two)
            report.case(variant_label(two, "targets a finger can hit"), game, finger_targets, two)

        def still_running(g):
            controls = g.look()
            frames = [c.window for c in controls if c.depth == 0 and c.role == "frame"]
            if not frames:
                raise Failure("no window of the game in sight")
            return "still running and answering, showing '%s'" % frames[0]
        report.case("%s the game after every case" % tag, game, still_running)
    finally:
        game.stop()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    folder, feeder, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    sockets = tempfile.mkdtemp(prefix="kruizel-touch.")
    report = Report()
    desk = desks.TouchDesk(work, feeder, sockets)
    bus = None
    try:
        desk.start(SIZES[0])
        # The accessibility bus on this session's private bus, for the game and for this script.
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=desk.env(),
                               stdout=desk.log, stderr=subprocess.STDOUT)
        if not reader.bus_ready():
            raise desks.DeskError("the accessibility bus did not come up")
        for size in SIZES:
            run_size(report, desk, folder, work, size)
    except desks.DeskError as e:
        report.failed += 1
        print("FAIL: the touch desktop: %s" % e, flush=True)
    finally:
        if bus and bus.poll() is None:
            bus.terminate()
            bus.wait()
        desk.stop()
        try:
            os.rmdir(sockets)
        except OSError:
            pass
    print("touch: %d passed, %d failed" % (report.passed, report.failed))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())

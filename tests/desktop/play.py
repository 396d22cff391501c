#!/usr/bin/python3
"""The real game on a real X server with openbox, played with the mouse as a child plays it.

Every message box must stand still, keep the processor quiet, lie inside the screen with its
OK button, and close on one click on that OK; the other windows the game opens must not move
or resize themselves once they are shown. Controls are found over AT-SPI, windows through the
X server (xwininfo, xdotool, xprop), clicks go through XTest.

Usage: play.py GAME_FOLDER WORK_FOLDER [SIZE...]
Run inside a session bus with the accessibility bus on it (desktop.sh does that). SIZE is
WxH (default: the four sizes below); "resolution" runs the screen-size change on Xorg.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

SIZES = ["1024x768", "1280x800", "1920x1080", "3840x2160"]
READINGS = 20          # geometry readings of a box or a window at rest ...
READING_STEP = 0.1     # ... one every 100 ms: 2 s in all
CPU_CEILING = 10.0     # per cent of one core while a box is open (a spinning box takes ~90)
CLOSE_LIMIT = 5.0      # seconds for a clicked box to go (a limit, not what it takes)

GAME_ENDS_1 = ["X wint !", "O wint !", "Een gelijk spel !"]
GAME_ENDS = ["Jij wint deze beurt !", "De computer wint !", "Niemand wint !"]
GAME_ENDS_5 = ["Jij wint deze beurt !", "De computer wint !", "Gelijk spel ! Niemand wint !"]
GAME_ENDS_7 = ["Jij bent de winnaar !", "De computer heeft gewonnen !", "Gelijk spel ! Niemand wint !"]
MATCH_ENDS = [
    "Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
    "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
    "Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
]
HELP_1 = "\n".join([
    "1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.",
    "     -> dit mag zowel verticaal, horizontaal als diagonaal",
    "     -> je begint met het spel in te stellen :",
    "     -> kies je voor X of voor O ? Soms begint de computer onverwacht zelf !",
    "     -> wil jij beginnen (een voordeel !) of begint de computer ?",
    "     -> je kunt de moeilijkheidsgraad kiezen (hoe hoger, hoe slimmer de computer !",
    "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !",
    "",
    "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.",
    "",
    "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.",
    "",
    "4. Je kan de achtergrondmuziek in- en uitschakelen.",
    "",
    "5. Met 'Stoppen' beëindig je het spel.",
])
TITLES = {
    1: "VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL",
    2: "VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD",
    3: "VLINKE TAZEN - KRUIZEL 3 - GEMAKKELIJK",
    4: "VLINKE TAZEN - KRUIZEL 4 - BLITS FLITSEND",
    5: "VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS",
    7: "VLINKE TAZEN - KRUIZEL 7 - ONOVERWINNELIJK",
}
CELLS = ["Vakje %d" % n for n in range(1, 10)]
EMPTY = "leeg"  # what a screen reader hears for an empty cell


class Fail(Exception):
    pass


def run(*cmd, check=True):
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=30)
    if check and done.returncode != 0:
        raise Fail("%s: %s" % (" ".join(cmd), done.stderr.strip() or "exit %d" % done.returncode))
    return done.stdout


def wait_for(what, limit, step=0.1):
    """Polls what() until it gives something true; None after limit seconds."""
    end = time.monotonic() + limit
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)


# ---- the desktop: an X server, openbox, the game ------------------------------------------

class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def inside(self, other):
        return (self.x >= other.x and self.y >= other.y and self.x + self.w <= other.x + other.w
                and self.y + self.h <= other.y + other.h)

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def __eq__(self, other):
        return isinstance(other, Rect) and str(self) == str(other)

    def __hash__(self):
        return hash(str(self))

    def __str__(self):
        return "%dx%d%+d%+d" % (self.w, self.h, self.x, self.y)


class Desktop:
    """An X server of one size with openbox on it: Xvfb, or Xorg with the dummy video driver
    where the size must change while the game runs (Xvfb cannot change its size)."""

    def __init__(self, work, size, xorg=False):
        self.work, self.size, self.xorg = work, size, xorg
        self.procs = []

    def start(self):
        if self.xorg:
            self.display = self._start_xorg()
        else:
            self.display = self._start_xvfb()
        os.environ["DISPLAY"] = self.display
        if not wait_for(lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, 20):
            raise Fail("the X server %s did not answer" % self.display)
        self._spawn(["openbox"], "openbox.log")
        # openbox is up once it owns the window manager's selection of screen 0
        if not wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root", check=False), 20):
            raise Fail("openbox did not start")

    def _spawn(self, cmd, log, **kw):
        out = open(os.path.join(self.work, log), "a")
        p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, **kw)
        self.procs.append(p)
        return p

    def _start_xvfb(self):
        r, w = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", self.size + "x24", "-nolisten", "tcp"],
                    "xvfb.log", pass_fds=(w,))
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise Fail("Xvfb did not start")
        return ":" + number

    def _start_xorg(self):
        conf = os.path.join(self.work, "xorg.conf")
        with open(conf, "w") as f:
            f.write(XORG_CONF % {"size": self.size})
        n = 20
        while os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
            n += 1
        self._spawn(["Xorg", ":%d" % n, "-config", conf, "-logfile", os.path.join(self.work, "Xorg.log"),
                     "-noreset", "-nolisten", "tcp", "vt8", "-novtswitch"], "xorg.out")
        if not wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % n), 20):
            raise Fail("Xorg did not start (see %s/Xorg.log)" % self.work)
        return ":%d" % n

    def screen(self):
        w, h = run("xdotool", "getdisplaygeometry").split()
        return Rect(0, 0, int(w), int(h))

    def resize(self, size):
        run("xrandr", "-s", size)
        self.size = size

    def screenshot(self, name):
        path = os.path.join(self.work, re.sub(r"[^A-Za-z0-9.-]+", "-", name) + ".png")
        subprocess.run(["import", "-window", "root", path], capture_output=True, timeout=60)
        return path

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.procs = []


# Two modes the screen switches between with xrandr; the pointer and keyboard come from XTest.
XORG_CONF = """
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "AllowEmptyInput" "true"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "mon"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
    Modeline "1280x800" 83.50 1280 1352 1480 1680 800 803 809 831 -hsync +vsync
    DisplaySize 508 286
EndSection
Section "Screen"
    Identifier "scr"
    Device "dummy"
    Monitor "mon"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "%(size)s" "1920x1080" "1280x800"
    EndSubSection
EndSection
"""


class Game:
    """The game's process and its accessible application."""

    def __init__(self, folder, work):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.log = open(os.path.join(work, "game.log"), "a")
        self.proc = subprocess.Popen(["./kruizel"], cwd=folder, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.proc.pid
        self.app = wait_for(self._find_app, 30)
        if self.app is None:
            raise Fail("the game did not come on the accessibility bus")
        if not wait_for(lambda: self.frame(1), 30):
            raise Fail("variant 1 did not come up")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                pass
        return None

    def alive(self):
        return self.proc.poll() is None

    def cpu_seconds(self):
        """User and system time of the game, threads that have ended included."""
        with open("/proc/%d/stat" % self.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def windows(self):
        try:
            return [w for w in self.app if w is not None]
        except Exception:
            return []

    def frame(self, variant=None, title=None):
        """The game's window with that title that is on the screen."""
        title = title or TITLES[variant]
        for w in self.windows():
            if showing(w) and w.getRoleName() == "frame" and w.name == title:
                return w
        return None

    def box(self):
        """The open message box, as a screen reader sees it."""
        for w in self.windows():
            if showing(w) and w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return w
        return None

    def stop(self):
        if self.alive():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


# ---- AT-SPI ---------------------------------------------------------------------------------

def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_all(root, name=None, role=None):
    """Every shown accessible under root with that name (or prefix, ending in '*') and role."""
    found = []

    def walk(acc):
        for child in acc:
            if child is None or not showing(child):
                continue
            if ((name is None or child.name == name or (name.endswith("*") and child.name.startswith(name[:-1])))
                    and (role is None or child.getRole() == role)):
                found.append(child)
            walk(child)
    try:
        walk(root)
    except Exception:  # a window closed meanwhile
        return []
    return found


def find(root, name, role=None):
    found = find_all(root, name, role)
    return found[0] if found else None


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(e.x, e.y, e.width, e.height)


def text_of(box):
    labels = [l.name for l in find_all(box, role=pyatspi.ROLE_LABEL) if l.name]
    return "\n".join(labels).replace("\r\n", "\n")


def cells_of(frame):
    """The nine cells in their order (one walk over the screen), or None without a board."""
    found = {c.name: c for c in find_all(frame, role=pyatspi.ROLE_PUSH_BUTTON) if c.name in CELLS}
    return [found[name] for name in CELLS] if len(found) == 9 else None


def board(frame):
    """What the nine cells hold, as a screen reader hears it, or None without a board."""
    cells = cells_of(frame)
    try:
        return cells and [c.description for c in cells]
    except Exception:
        return None


def marks(cells):
    return sum(1 for c in cells if c != EMPTY)


# ---- the mouse and the keyboard ------------------------------------------------------------

def click_at(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


def click(acc):
    click_at(*extents(acc).centre())


def key(name):
    run("xdotool", "key", name)


# ---- X windows ----------------------------------------------------------------------------

def visible_windows(title):
    out = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title), check=False)
    return [int(w) for w in out.split()]


def is_dialog(wid):
    return "_NET_WM_WINDOW_TYPE_DIALOG" in run("xprop", "-id", str(wid), "_NET_WM_WINDOW_TYPE", check=False)


def geometry(wid):
    """The window's place and size on the screen and that of its frame, or None once it is
    gone or no longer shown."""
    info = subprocess.run(["xwininfo", "-id", str(wid)], capture_output=True, text=True).stdout
    if "IsViewable" not in info:
        return None
    client = _rect(info)
    tree = subprocess.run(["xwininfo", "-tree", "-id", str(wid)], capture_output=True, text=True).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
    frame = client
    root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
    if parent and root and parent.group(1) != root.group(1):
        frame = _rect(subprocess.run(["xwininfo", "-id", parent.group(1)], capture_output=True, text=True).stdout)
    return client, frame


def _rect(info):
    v = {k: int(re.search(k + r":\s+(-?\d+)", info).group(1))
         for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return Rect(v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"])


def readings(wid, game, count=READINGS, until_gone=False):
    """Geometry readings one step apart, with the game's processor share over them.
    until_gone: read while the window is shown (at most count), not a fixed number."""
    seen = []
    cpu0, t0 = game.cpu_seconds(), time.monotonic()
    for i in range(count):
        g = geometry(wid)
        if g is None:
            if until_gone:
                break
            raise Fail("the window went away by itself after %d of %d readings" % (i, count))
        seen.append(g)
        time.sleep(READING_STEP)
    cpu = 100 * (game.cpu_seconds() - cpu0) / (time.monotonic() - t0) if game.alive() else 0.0
    return seen, cpu


def describe_change(seen):
    clients = sorted({str(c) for c, _ in seen})
    frames = sorted({str(f) for _, f in seen})
    return "client %s, frame %s" % (" / ".join(clients), " / ".join(frames))


# ---- reaching a variant, a menu item, a box -----------------------------------------------

def shown_variant(game):
    for n in TITLES:
        if game.frame(n):
            return n
    return None


def menu(game, frame, *path):
    """Opens the menu by mouse and clicks through the items named (a name ending in '*' is a
    prefix: variant 7's menu spells one variant otherwise)."""
    top = find(frame, "Menu : dit spel gebruiken", pyatspi.ROLE_MENU_ITEM)
    if top is None:
        raise Fail("no menu 'Menu : dit spel gebruiken' on '%s'" % frame.name)
    click(top)
    parent = top
    for name in path:
        item = wait_for(lambda: find(parent, name, pyatspi.ROLE_MENU_ITEM), 5)
        if item is None:
            raise Fail("no menu item '%s' on '%s'" % (name, frame.name))
        click(item)
        parent = item


def go_to(game, variant):
    """Shows the variant's screen, through 'Ander spel' from whichever variant is shown."""
    if game.frame(variant):
        return game.frame(variant)
    now = shown_variant(game)
    if now is None:
        raise Fail("no variant screen is shown")
    menu(game, game.frame(now), "Ander spel", "Kruizel %d -*" % variant)
    frame = wait_for(lambda: game.frame(variant), 10)
    if frame is None:
        raise Fail("'Ander spel' did not open variant %d" % variant)
    return frame


def start_match(game, frame):
    """Clicks "Starten" if the settings are still shown."""
    starten = find(frame, "Starten", pyatspi.ROLE_PUSH_BUTTON)
    if starten is not None:
        click(starten)
        if not wait_for(lambda: find(frame, "Starten", pyatspi.ROLE_PUSH_BUTTON) is None, 10):
            raise Fail("'Starten' did not start the match")


def wait_for_box(game, limit=10):
    """The box the game opened: its accessible and its X window, once openbox shows it."""
    acc = wait_for(game.box, limit)
    if acc is None:
        return None
    title = acc.name
    wid = wait_for(lambda: [w for w in visible_windows(title) if is_dialog(w)], 10)
    if not wid:
        raise Fail("the box '%s' is on the accessibility bus but not on the screen" % title)
    return Box(acc, wid[-1])


class Box:
    def __init__(self, acc, wid):
        self.acc, self.wid = acc, wid
        self.title = acc.name
        self.text = text_of(acc)
        self.ok = find(acc, "OK", pyatspi.ROLE_PUSH_BUTTON)


def play(game, frame, move, limit=12):
    """Plays moves, each on an empty cell, until a box opens; move(n) plays cell n (1..9)."""
    for _ in range(limit):
        cells = board(frame)
        if cells is None:
            raise Fail("no board on '%s'" % frame.name)
        empty = [i for i, c in enumerate(cells) if c == EMPTY]
        if not empty:
            raise Fail("the board is full and no box came")
        n = empty[0]
        move(n + 1)
        # The computer answers inside the child's move, and a box opens inside it too.
        changed = wait_for(lambda: game.box() or (board(frame) or cells)[n] != EMPTY, 10)
        if not changed:
            raise Fail("playing cell %d changed nothing" % (n + 1))
        # The box opens inside the move that ends the game: once the move shows, so does a box.
        box = wait_for_box(game, 0)
        if box:
            return box
    raise Fail("no box after %d moves" % limit)


def by_click(frame):
    return lambda n: click(find(frame, "Vakje %d" % n, pyatspi.ROLE_PUSH_BUTTON))


# One function per way of reaching a box: each starts from whatever variant is shown.

def end_of_game(variant):
    def reach(game):
        frame = go_to(game, variant)
        start_match(game, frame)
        return play(game, frame, by_click(frame))
    return reach


def end_of_game_by_keys(game):
    frame = go_to(game, 5)
    start_match(game, frame)
    return play(game, frame, lambda n: key(str(n)))


def time_runs_out(game):
    frame = go_to(game, 2)
    start_match(game, frame)
    box = wait_for_box(game, 30)  # 6 s by default
    if box is None:
        raise Fail("no box when the time ran out")
    return box


def taken_cell(game):
    frame = go_to(game, 7)
    start_match(game, frame)
    cells = board(frame)
    if marks(cells) == 0:
        by_click(frame)(1)
        wait_for(lambda: marks(board(frame) or []) > 0, 10)
        cells = board(frame)
    taken = [i for i, c in enumerate(cells) if c != EMPTY][0]
    by_click(frame)(taken + 1)
    box = wait_for_box(game)
    if box is None:
        raise Fail("a click on a taken cell opened no box")
    return box


def help_box(variant, item):
    def reach(game):
        frame = go_to(game, variant)
        menu(game, frame, item)
        box = wait_for_box(game)
        if box is None:
            raise Fail("'%s' opened no box" % item)
        return box
    return reach


def end_of_match(game):
    """Variant 3 (its computer plays at random): 20 games, every box closed by a click."""
    frame = go_to(game, 3)
    start_match(game, frame)
    for played in range(20):
        box = play(game, frame, by_click(frame))
        if box.text not in GAME_ENDS:
            raise Fail("game %d ended with '%s'" % (played + 1, box.text))
        close_by_click(game, box)
    box = wait_for_box(game)
    if box is None:
        raise Fail("no box at the end of the match")
    return box


def close_by_click(game, box):
    if box.ok is None:
        raise Fail("the box '%s' has no OK button" % box.text)
    click(box.ok)
    if not wait_for(lambda: geometry(box.wid) is None, CLOSE_LIMIT):
        raise Fail("one click on OK did not close the box '%s' (within %g s)" % (box.text, CLOSE_LIMIT))


# ---- what the game shows once the box is closed -------------------------------------------

def new_game(variant, most_marks):
    """The same variant goes on with a new game: at most most_marks marks on its board (the
    computer may open it)."""
    def after(game, before):
        frame = wait_for(lambda: game.frame(variant), 10)
        cells = frame and wait_for(lambda: (lambda b: b if b and marks(b) <= most_marks else None)(board(frame)), 10)
        if not cells:
            raise Fail("no new game after the box: the board holds %s" % (frame and board(frame)))
        return "the next game is ready (%d mark%s)" % (marks(cells), "" if marks(cells) == 1 else "s")
    return after


def same_board(variant):
    def after(game, before):
        frame = wait_for(lambda: game.frame(variant), 10)
        if frame is None or game.box():
            raise Fail("the screen did not come back after the box")
        if board(frame) != before:
            raise Fail("the board changed behind the box: %s, then %s" % (before, board(frame)))
        return "the screen is back, its board unchanged"
    return after


def next_screen_5(game, before):
    """Variant 5 opens a fresh screen for the next game, its board empty."""
    def fresh():
        frame = game.frame(5)
        cells = frame and board(frame)
        return cells and marks(cells) == 0
    if not wait_for(fresh, 15):
        raise Fail("no fresh variant 5 screen after the box")
    return "the next game's screen is up, its board empty"


def screen_back(variant):
    def after(game, before):
        if not wait_for(lambda: game.frame(variant) and not game.box(), 10):
            raise Fail("variant %d's screen did not come back after the box" % variant)
        return "the screen is back"
    return after


# ---- the other windows ----------------------------------------------------------------------

def window_by_title(title, dialog=False):
    ids = [w for w in visible_windows(title) if is_dialog(w) == dialog]
    return ids[-1] if ids else None


def opened_by_menu(variant, item):
    def reach(game):
        menu(game, go_to(game, variant), item)
    return reach


def info_closes(game):
    frame = wait_for(lambda: game.frame(title="TORVEL - Uw partner in educatieve software"), 10)
    button = frame and find(frame, "Ik heb de overeenkomst gelezen en ga *", pyatspi.ROLE_PUSH_BUTTON)
    if button is None:
        raise Fail("no button 'Ik heb de overeenkomst gelezen en ga akkoord'")
    click(button)
    if not wait_for(lambda: game.frame(1), 10):
        raise Fail("the button did not lead back to variant 1")


def by_itself(then):
    def ends(game):
        if not wait_for(then(game), 15):
            raise Fail("the window did not make way by itself")
    return ends


# ---- the table ------------------------------------------------------------------------------

class BoxCase:
    def __init__(self, name, reach, texts, after):
        self.name, self.reach, self.texts, self.after = name, reach, texts, after


class WindowCase:
    """A window the game opens: shown for a while (readings while it is shown) or until it is
    closed (READINGS readings, then ends closes it)."""

    def __init__(self, name, reach, title, ends, for_a_while):
        self.name, self.reach, self.title, self.ends, self.for_a_while = name, reach, title, ends, for_a_while


CASES = [
    BoxCase("variant 1, a game ends", end_of_game(1), GAME_ENDS_1, new_game(1, 1)),
    BoxCase("variant 1, help", help_box(1, "Uitleg bij het spel"), [HELP_1], same_board(1)),
    WindowCase("Intro", opened_by_menu(1, "Intro"), "Kruizel",
               by_itself(lambda game: lambda: game.frame(1) and window_by_title("Kruizel") is None), True),
    WindowCase("Info Torvel", opened_by_menu(1, "Info Torvel"), "TORVEL - Uw partner in educatieve software",
               info_closes, False),
    BoxCase("variant 2, the time runs out", time_runs_out, ["De computer wint !"], new_game(2, 0)),
    BoxCase("variant 4, a game ends", end_of_game(4), GAME_ENDS, new_game(4, 2)),
    BoxCase("variant 5, a game ends", end_of_game_by_keys, GAME_ENDS_5, next_screen_5),
    BoxCase("variant 7, a game ends", end_of_game(7), GAME_ENDS_7, new_game(7, 1)),
    BoxCase("variant 7, a taken cell", taken_cell, ["Dit vakje werd reeds gebruikt !"], same_board(7)),
    BoxCase("variant 3, the end of a match", end_of_match, MATCH_ENDS, screen_back(3)),
    WindowCase("loading screen", opened_by_menu(3, "Opnieuw spelen"), "VLINKE TAZEN - KRUIZEL",
               by_itself(lambda game: lambda: game.frame(3)), True),
    WindowCase("end screen", opened_by_menu(3, "Stoppen"), "VLINKE TAZEN",
               by_itself(lambda game: lambda: not game.alive()), True),
]

# Xorg, whose size xrandr changes while the box is open.
RESIZED = BoxCase("1920x1080 -> 1280x800 variant 1, a game ends", end_of_game(1), GAME_ENDS_1, new_game(1, 1))


# ---- checks ---------------------------------------------------------------------------------

def check_box(desktop, game, case, box):
    if box.text not in case.texts:
        raise Fail("the box says '%s'" % box.text)
    seen, cpu = readings(box.wid, game)
    client, frame = seen[0]
    ok = extents(box.ok) if box.ok else None
    screen = desktop.screen()
    figures = "box %s, frame %s, OK %s, cpu %.1f %%" % (client, frame, ok, cpu)
    problems = []
    if len(set(seen)) > 1:
        problems.append("it does not stand still: %s in %d readings" % (describe_change(seen), len(seen)))
    if not frame.inside(screen):
        problems.append("its frame %s is not inside the screen %s" % (frame, screen))
    if ok is not None and not (ok.inside(client) and ok.inside(screen)):
        problems.append("its OK %s is not inside the box %s and the screen %s" % (ok, client, screen))
    if cpu >= CPU_CEILING:
        problems.append("the game took %.1f %% of a core while it was open" % cpu)
    # What the board holds behind the box, read while it is open (slow while a box spins).
    variant = shown_variant(game) if not problems else None
    before = board(game.frame(variant)) if variant else None
    # The click is tried whatever was found: a child clicks a restless box too.
    try:
        close_by_click(game, box)
    except Fail as e:
        problems.append(str(e))
    if problems:
        raise Fail("%s: %s" % (figures, "; ".join(problems)))
    return "%s; closed by one click; %s" % (figures, case.after(game, before))


def check_window(desktop, game, case):
    wid = wait_for(lambda: window_by_title(case.title), 15, step=0.05)
    if wid is None:
        raise Fail("the window '%s' did not show" % case.title)
    # A window shown for a while is read until it goes (10 s at most), another 2 s.
    seen, cpu = readings(wid, game, count=100 if case.for_a_while else READINGS, until_gone=case.for_a_while)
    screen = desktop.screen()
    client, frame = seen[0]
    figures = "window %s, frame %s, %d readings" % (client, frame, len(seen))
    if len(set(seen)) > 1:
        raise Fail("%s: it moved or resized itself: %s" % (figures, describe_change(seen)))
    if not frame.inside(screen):
        raise Fail("%s: not inside the screen %s" % (figures, screen))
    case.ends(game)
    return figures + ", standing still"


# ---- running --------------------------------------------------------------------------------

class Run:
    def __init__(self, folder, work):
        self.folder, self.work = folder, work
        self.passed, self.failed = 0, []

    def report(self, label, what):
        t0 = time.monotonic()
        try:
            line = what()
        except Fail as e:
            self.failed.append(label)
            shot = self.desktop.screenshot(label) if self.desktop else ""
            print("FAIL: %s: %s (screen shot %s)" % (label, e, shot), flush=True)
            print("   [%.1f s]" % (time.monotonic() - t0), file=sys.stderr)
            return False
        self.passed += 1
        print("ok   %s: %s" % (label, line), flush=True)
        print("   [%.1f s]" % (time.monotonic() - t0), file=sys.stderr)
        return True

    def fresh(self, size, xorg=False):
        self.close()
        self.desktop = Desktop(self.work, size, xorg)
        self.desktop.start()
        self.game = Game(self.folder, self.work)

    def close(self):
        for thing in (getattr(self, "game", None), getattr(self, "desktop", None)):
            if thing is not None:
                thing.stop()
        self.game = self.desktop = None

    def size(self, size):
        """Every case at one screen size; after a failure the game and the desktop start anew,
        so one fault does not hide the next (a box that ignores clicks can only be killed)."""
        self.fresh(size)
        for case in CASES:
            label = "%s %s" % (size, case.name)
            if not self.report(label, lambda: self.one(case)):
                self.fresh(size)

    def one(self, case):
        if isinstance(case, BoxCase):
            box = case.reach(self.game)
            return check_box(self.desktop, self.game, case, box)
        case.reach(self.game)
        return check_window(self.desktop, self.game, case)

    def resolution(self):
        """A box open while the screen goes from 1920 x 1080 to 1280 x 800 (Xorg)."""
        self.fresh("1920x1080", xorg=True)

        def check():
            box = RESIZED.reach(self.game)
            self.desktop.resize("1280x800")
            screen = Rect(0, 0, 1280, 800)
            main = visible_windows(TITLES[1])
            if not main:
                raise Fail("variant 1's window is not shown")
            # openbox fits a maximised window to the new screen: its frame is the screen.
            if not wait_for(lambda: (lambda g: g and g[1] == screen)(geometry(main[0])), 10):
                raise Fail("variant 1's window does not fill the new screen %s: client and frame %s"
                           % (screen, " ".join(map(str, geometry(main[0]) or ()))))
            return "the game's window fills %s; %s" % (screen, check_box(self.desktop, self.game, RESIZED, box))
        self.report(RESIZED.name, check)


def main():
    folder, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    wanted = sys.argv[3:] or SIZES + ["resolution"]
    Atspi.set_timeout(10000, 30000)
    # Nothing cached: the game changes its controls while the test reads them.
    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
    started = time.monotonic()
    r = Run(folder, work)
    r.desktop = None
    try:
        for size in wanted:
            if size == "resolution":
                if shutil.which("Xorg"):
                    r.resolution()
                else:
                    r.failed.append("resolution")
                    print("FAIL: Xorg is missing (scripts/install-deps installs it)")
            else:
                r.size(size)
    finally:
        r.close()
    print("%d passed, %d failed (%.0f s)" % (r.passed, len(r.failed), time.monotonic() - started))
    for label in r.failed:
        print("  failed: " + label)
    return 1 if r.failed else 0


if __name__ == "__main__":
    sys.exit(main())

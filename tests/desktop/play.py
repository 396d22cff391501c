#!/usr/bin/python3
"""The real game on a real X server with openbox, played with the mouse as a child plays it.

Every message box must stand still, lie inside the screen with its OK button, keep the game's
processor quiet, and close on one click on that OK, after which the game goes on; the other
windows the game opens must not move or resize themselves once shown. Controls are found over
AT-SPI, windows through the X server (xdotool, xwininfo, xprop); clicks go through XTest.

Usage: play.py GAME_FOLDER WORK_FOLDER [SIZE...]
SIZE is WxH, or "resized" for the screen-size change on Xorg (default: all of them). It runs
inside a session bus with the accessibility bus on it: desktop.sh starts it so.
       play.py --open-box PID   (bench/cpu-at-rest: opens variant 1's end-of-game box by
                                 clicks in the game with that pid, on $DISPLAY, and leaves it)
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import Atspi

SIZES = ["1024x768", "1280x800", "1920x1080", "3840x2160"]
READINGS = 20          # geometry readings of a window at rest ...
READING_STEP = 0.1     # ... one every 100 ms: 2 s in all
CPU_CEILING = 10.0     # per cent of one core while a box is open (a spinning box takes ~90)
CLOSE_LIMIT = 5.0      # seconds for a clicked box to go: a limit, not what it takes
MATCH = 20             # games in a match, the default

GAME_ENDS_1 = ["X wint !", "O wint !", "Een gelijk spel !"]
GAME_ENDS = ["Jij wint deze beurt !", "De computer wint !", "Niemand wint !"]
GAME_ENDS_5 = ["Jij wint deze beurt !", "De computer wint !", "Gelijk spel ! Niemand wint !"]
GAME_ENDS_7 = ["Jij bent de winnaar !", "De computer heeft gewonnen !", "Gelijk spel ! Niemand wint !"]
TAKEN_7 = ["Dit vakje werd reeds gebruikt !"]
TIME_UP = ["De computer wint !"]
MATCH_ENDS = [
    "Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
    "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
    "Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.",
]
# A box is known by the opening of what a screen reader hears of it: the message as it stands in
# the box, after which the game may tell more (the score, how the game ended); the help box's
# first paragraph is told in words, without its brackets.
HELP_1 = ["1. De bedoeling van het spel is als eerste 3 dezelfde tekens"]
TITLES = {
    1: "VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL",
    2: "VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD",
    3: "VLINKE TAZEN - KRUIZEL 3 - GEMAKKELIJK",
    4: "VLINKE TAZEN - KRUIZEL 4 - BLITS FLITSEND",
    5: "VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS",
    7: "VLINKE TAZEN - KRUIZEL 7 - ONOVERWINNELIJK",
}
INTRO = "Kruizel"  # the Intro carries the program's name, as a box does, but is no dialog
INFO = "TORVEL - Uw partner in educatieve software"
LOADING = "VLINKE TAZEN - KRUIZEL"
END = "VLINKE TAZEN"
BOX_TITLES = ["Kruizel", "Hulp bij dit spel."]
# What a screen reader hears of the windows and the menu: the captions in words, without the
# signs a speech synthesiser would read aloud.
SPOKEN = {
    1: "Kruizel 1, Kleurenwissel",
    2: "Kruizel 2, Tegen de tijd",
    3: "Kruizel 3, Gemakkelijk",
    4: "Kruizel 4, Blits flitsend",
    5: "Kruizel 5, De zeerovers",
    7: "Kruizel 7, Onoverwinnelijk",
}
SPOKEN_INFO = "TORVEL, Uw partner in educatieve software"
MENU = "Menu, dit spel gebruiken"
CELLS = ["Vakje 1", "Vakje 2", "Vakje 3", "Vakje 4", "Vakje 5", "Vakje 6", "Vakje 7", "Vakje 8", "Vakje 9"]
EMPTY = "leeg"  # what a screen reader hears of an empty cell


class Fail(Exception):
    pass


def run(*cmd, check=True):
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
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


# ---- the desktop and the game ---------------------------------------------------------------

class Desktop:
    """An X server of one size with openbox on it: Xvfb, or Xorg with the dummy video driver
    where the size must change while the game runs (Xvfb cannot change its size)."""

    def __init__(self, work, size, xorg=False):
        self.work, self.size, self.xorg = work, size, xorg
        self.procs = []

    def start(self):
        self.display = self._start_xorg() if self.xorg else self._start_xvfb()
        os.environ["DISPLAY"] = self.display
        if not wait_for(lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, 20):
            raise Fail("the X server %s does not answer" % self.display)
        self._spawn(["openbox"], "openbox.log")
        # openbox is up once it names itself on the root window
        if not wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False), 20):
            raise Fail("openbox did not start")

    def _spawn(self, cmd, log, **kw):
        with open(os.path.join(self.work, log), "a") as out:
            p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def _start_xvfb(self):
        # -noreset: a server that resets as its last client leaves refuses the next for a while.
        return self._start_server(lambda n: ["Xvfb", ":%d" % n, "-screen", "0", self.size + "x24", "-nolisten", "tcp",
                                             "-noreset"], "xvfb.log")

    def _start_xorg(self):
        conf = os.path.join(self.work, "xorg.conf")
        with open(conf, "w") as f:
            f.write(XORG_CONF % {"size": self.size})
        return self._start_server(lambda n: ["Xorg", ":%d" % n, "-config", conf, "-logfile",
                                             os.path.join(self.work, "Xorg.log"), "-noreset", "-nolisten", "tcp",
                                             "vt8", "-novtswitch"], "xorg.out")

    def _start_server(self, command, log):
        """Starts the X server on a free display of a high number: other programs on this
        machine come and go on the low ones, and one still holding a number of its own could
        send its clicks to a server that takes that number after it."""
        first = 300 + os.getpid() % 200
        for n in range(first, first + 100):
            if os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
                continue
            server = self._spawn(command(n), log)
            if wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % n) or server.poll() is not None, 30) \
                    and server.poll() is None:
                return ":%d" % n
            if server.poll() is None:
                server.kill()
            server.wait()
            self.procs.remove(server)  # the number was taken meanwhile: the next one
        raise Fail("no X server would start (see %s)" % os.path.join(self.work, log))

    def screen(self):
        w, h = run("xdotool", "getdisplaygeometry").split()
        return Rect(0, 0, int(w), int(h))

    def resize(self, size):
        run("xrandr", "-s", size)
        self.size = size

    def screenshot(self, name):
        path = os.path.join(self.work, re.sub(r"[^A-Za-z0-9.]+", "-", name).strip("-") + ".png")
        subprocess.run(["import", "-window", "root", path], capture_output=True, timeout=120)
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


# Two modes that xrandr switches between; pointer and keyboard come from XTest alone.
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
    """The game's process and what a screen reader sees of it."""

    def __init__(self, pid, proc=None):
        self.pid, self.proc = pid, proc
        self._cells = {}
        self.app = wait_for(self._find_app, 30)
        if self.app is None:
            raise Fail("the game did not come on the accessibility bus")
        if not wait_for(lambda: self.frame(1), 30):
            raise Fail("variant 1 did not come up")

    @classmethod
    def start(cls, folder, work):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        with open(os.path.join(work, "game.log"), "a") as log:
            proc = subprocess.Popen(["./kruizel"], cwd=folder, env=env, stdout=log,
                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        return cls(proc.pid, proc)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:  # an application gone meanwhile
                pass
        return None

    def alive(self):
        return self.proc.poll() is None if self.proc else os.path.exists("/proc/%d" % self.pid)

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

    def frame(self, variant=None, name=None):
        """The game's window of the variant (or of this spoken name) that is shown."""
        name = name or SPOKEN[variant]
        for w in self.windows():
            if showing(w) and w.getRole() == pyatspi.ROLE_FRAME and w.name == name:
                return w
        return None

    def variant(self):
        """The variant whose screen is shown, or None."""
        shown = {w.name for w in self.windows() if showing(w)}
        return next((n for n, name in SPOKEN.items() if name in shown), None)

    def box(self):
        """The open message box, as a screen reader sees it."""
        for w in self.windows():
            if showing(w) and w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return w
        return None

    def board(self, frame):
        """What the nine cells of that screen hold, as a screen reader hears them ("leeg", a
        mark), or None without a board. The cells are looked up once per screen."""
        try:
            key = frame.path
            if key not in self._cells:
                found = {c.name: c for c in find_all(frame, role=pyatspi.ROLE_PUSH_BUTTON) if c.name in CELLS}
                if len(found) < 9:
                    return None
                self._cells[key] = [found[name] for name in CELLS]
            return [c.description for c in self._cells[key]]
        except Exception:  # the screen went meanwhile
            self._cells.pop(key, None)
            return None

    def cell(self, frame, n):
        self.board(frame)
        return self._cells[frame.path][n - 1]

    def stop(self):
        if self.proc and self.alive():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


# ---- AT-SPI, the mouse, the keyboard ------------------------------------------------------

def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_all(root, name=None, role=None):
    """Every shown accessible under root with that role and name (a name ending in '*' is a
    prefix)."""
    found = []

    def matches(acc):
        if role is not None and acc.getRole() != role:
            return False
        if name is None or acc.name == name:
            return True
        return name.endswith("*") and acc.name.startswith(name[:-1])

    def walk(acc):
        for child in acc:
            if child is not None and showing(child):
                if matches(child):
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


def click_at(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


# A child's second click on a control comes later than the desktop's double-click time (0.4 s):
# the game counts a double click once, also when the box's OK was clicked between the two.
AGAIN = 0.6
_clicked = {}


def click(acc):
    wait = _clicked.get(acc.path, 0) + AGAIN - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    click_at(*extents(acc).centre())
    _clicked[acc.path] = time.monotonic()


def key(name):
    run("xdotool", "key", name)


def marks(cells):
    return sum(1 for c in cells if c != EMPTY)


# ---- X windows ----------------------------------------------------------------------------

def visible_windows(title, dialog=False):
    """The shown X windows with exactly this title, boxes (dialogs) or not."""
    out = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title), check=False)
    found = []
    for wid in out.split():
        kind = run("xprop", "-id", wid, "_NET_WM_WINDOW_TYPE", check=False)
        if ("_NET_WM_WINDOW_TYPE_DIALOG" in kind) == dialog:
            found.append(int(wid))
    return found


def geometry(wid):
    """The window's place and size on the screen, and openbox's frame around it; None unless
    it is shown in its frame (gone, hidden, or being taken in or let go by openbox, which
    frames every window of the game, the Intro's too)."""
    try:
        info = run("xwininfo", "-id", str(wid))
        tree = run("xwininfo", "-tree", "-id", str(wid))
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if "IsViewable" not in info or parent == re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1):
            return None
        return _rect(info), _rect(run("xwininfo", "-id", parent))
    except (Fail, AttributeError):  # gone between two questions
        return None


def _rect(info):
    v = [int(re.search(k + r":\s+(-?\d+)", info).group(1))
         for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return Rect(*v)


def readings(wid, game, count, until_gone=False):
    """Geometry readings one step apart, and the game's processor share over them.
    until_gone: read while the window is shown, at most count times."""
    seen = []
    if until_gone:
        wait_for(lambda: geometry(wid), 5, step=0.02)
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
    if not seen:
        raise Fail("the window went before it could be read")
    return seen, cpu


def restless(seen):
    """What changed over the readings, in their order, or None when they are all equal."""
    if len(set(seen)) == 1:
        return None
    runs = []  # [first reading, last reading, (client, frame)]
    for i, g in enumerate(seen, 1):
        if runs and runs[-1][2] == g:
            runs[-1][1] = i
        else:
            runs.append([i, i, g])
    shown = ["%s: client %s, frame %s" % (a if a == b else "%d-%d" % (a, b), c, f) for a, b, (c, f) in runs[:6]]
    more = ", ..." if len(runs) > 6 else ""
    return "readings %s%s (%d in all)" % ("; ".join(shown), more, len(seen))


# ---- getting about the game by mouse ------------------------------------------------------

def menu(game, frame, *path):
    """Opens the menu with a click and clicks through the items named."""
    top = find(frame, MENU, pyatspi.ROLE_MENU_ITEM)
    if top is None:
        raise Fail("no menu '%s' on '%s'" % (MENU, frame.name))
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
    frame = game.frame(variant)
    if frame:
        return frame
    now = game.variant()
    if now is None:
        raise Fail("no variant's screen is shown")
    # Variant 7's menu names variant 5 otherwise ("Kruizel 5 - Zeerovers"): a prefix does.
    menu(game, game.frame(now), "Ander spel", "Kruizel %d*" % variant)
    frame = wait_for(lambda: game.frame(variant), 10)
    if frame is None:
        raise Fail("'Ander spel' did not show variant %d" % variant)
    return frame


def start_match(frame):
    """Clicks "Starten" if the settings are still shown."""
    starten = find(frame, "Starten", pyatspi.ROLE_PUSH_BUTTON)
    if starten is not None:
        click(starten)
        if not wait_for(lambda: find(frame, "Starten", pyatspi.ROLE_PUSH_BUTTON) is None, 10):
            raise Fail("'Starten' did not start the match")


class Box:
    """An open message box: its accessible, its X window, its text and its OK button."""

    def __init__(self, acc, wid):
        self.acc, self.wid = acc, wid
        labels = [l.name for l in find_all(acc, role=pyatspi.ROLE_LABEL) if l.name]
        self.text = "\n".join(labels).replace("\r\n", "\n")
        self.ok = find(acc, "OK", pyatspi.ROLE_PUSH_BUTTON)


def wait_for_box(game, limit):
    """The box the game opened once openbox shows it, or None if none opens within limit."""
    acc = wait_for(game.box, limit)
    if acc is None:
        return None
    wid = wait_for(lambda: [w for title in BOX_TITLES for w in visible_windows(title, dialog=True)], 10)
    if not wid:
        raise Fail("the box '%s' is on the accessibility bus but not on the screen" % acc.name)
    return Box(acc, wid[-1])


def play(game, frame, move, limit=12):
    """Plays the first empty cell, again and again, until a box opens; move(n) plays cell n."""
    for _ in range(limit):
        cells = game.board(frame)
        if cells is None:
            raise Fail("no board on '%s'" % frame.name)
        if EMPTY not in cells:
            raise Fail("the board is full and no box came")
        n = cells.index(EMPTY)
        move(n + 1)
        # The computer answers inside the child's move, and a box opens inside it too: once
        # the move shows, any box has opened.
        if not wait_for(lambda: game.box() or (game.board(frame) or cells)[n] != EMPTY, 10):
            raise Fail("playing cell %d changed nothing" % (n + 1))
        box = wait_for_box(game, 0)
        if box:
            return box
    raise Fail("no box after %d moves" % limit)


def clicks(game, frame):
    return lambda n: click(game.cell(frame, n))


def close_by_click(game, box):
    if box.ok is None:
        raise Fail("the box has no OK button")
    click(box.ok)
    if not wait_for(lambda: geometry(box.wid) is None, CLOSE_LIMIT):
        raise Fail("one click on OK did not close it (within %g s)" % CLOSE_LIMIT)


# ---- one function per way of reaching a box; each starts from whichever variant is shown ----

def end_of_game(variant):
    def reach(game):
        frame = go_to(game, variant)
        start_match(frame)
        return play(game, frame, clicks(game, frame))
    return reach


def end_of_game_by_keys(game):
    """Variant 5 is played with the digit keys."""
    frame = go_to(game, 5)
    start_match(frame)
    return play(game, frame, lambda n: key(str(n)))


def time_runs_out(game):
    frame = go_to(game, 2)
    start_match(frame)
    box = wait_for_box(game, 30)  # the default time is 6 s
    if box is None:
        raise Fail("no box when the time ran out")
    return box


def taken_cell(game):
    frame = go_to(game, 7)
    start_match(frame)
    played = None
    if marks(game.board(frame)) == 0:
        played = 1
        clicks(game, frame)(played)
        if not wait_for(lambda: marks(game.board(frame) or [EMPTY]) >= 2, 10):
            raise Fail("the computer did not answer a mark")
    # The computer's mark: a second click where the child just clicked would be a double click.
    taken = [n for n, c in enumerate(game.board(frame), 1) if c != EMPTY and n != played][0]
    clicks(game, frame)(taken)
    box = wait_for_box(game, 10)
    if box is None:
        raise Fail("a click on a taken cell opened no box")
    return box


def help_box(variant, item):
    def reach(game):
        menu(game, go_to(game, variant), item)
        box = wait_for_box(game, 10)
        if box is None:
            raise Fail("'%s' opened no box" % item)
        return box
    return reach


def end_of_match(game):
    """Variant 3's computer plays at random, so its games are quick: a whole match, every
    game's box closed by a click."""
    frame = go_to(game, 3)
    start_match(frame)
    for played in range(1, MATCH + 1):
        box = play(game, frame, clicks(game, frame))
        if not any(box.text.startswith(t) for t in GAME_ENDS):
            raise Fail("game %d ended with '%s'" % (played, box.text))
        try:
            close_by_click(game, box)
        except Fail as e:
            raise Fail("the box '%s' of game %d: %s" % (box.text, played, e))
    box = wait_for_box(game, 10)
    if box is None:
        raise Fail("no box at the end of the match")
    return box


# ---- what the game shows once the box is closed; before is the board behind the box ------

def new_game(variant, most_marks):
    """The same variant goes on with a new game: at most most_marks marks on its board (the
    computer may open it)."""
    def after(game, before):
        def ready():
            frame = game.frame(variant)
            cells = frame and not game.box() and game.board(frame)
            return cells if cells and marks(cells) <= most_marks else None
        cells = wait_for(ready, 10)
        if not cells:
            frame = game.frame(variant)
            raise Fail("no new game after the box: the board holds %s" % (frame and game.board(frame)))
        return "the next game is ready (%d mark%s on the board)" % (marks(cells), "" if marks(cells) == 1 else "s")
    return after


def same_board(variant):
    def after(game, before):
        frame = wait_for(lambda: not game.box() and game.frame(variant), 10)
        if not frame:
            raise Fail("the screen did not come back after the box")
        if game.board(frame) != before:
            raise Fail("the board changed behind the box: %s, then %s" % (before, game.board(frame)))
        return "the screen is back, its board unchanged"
    return after


def next_screen_5(game, before):
    """Variant 5 plays each game on a screen of its own: the next comes up with an empty board."""
    def fresh():
        frame = game.frame(5)
        cells = frame and game.board(frame)
        return cells and marks(cells) == 0
    if not wait_for(fresh, 15):
        raise Fail("no fresh screen for the next game after the box")
    return "the next game's screen is up, its board empty"


def screen_back(variant):
    def after(game, before):
        if not wait_for(lambda: not game.box() and game.frame(variant), 10):
            raise Fail("the screen did not come back after the box")
        return "the screen is back"
    return after


# ---- the other windows: how each is opened and how it makes way ---------------------------

def opened_by_menu(variant, item):
    def reach(game):
        menu(game, go_to(game, variant), item)
    return reach


def agree(game):
    """The info screen stays until its button is clicked; it leads back to variant 1."""
    frame = wait_for(lambda: game.frame(name=SPOKEN_INFO), 10)
    button = frame and find(frame, "Ik heb de overeenkomst gelezen en ga *", pyatspi.ROLE_PUSH_BUTTON)
    if not button:
        raise Fail("no button 'Ik heb de overeenkomst gelezen en ga akkoord'")
    click(button)
    if not wait_for(lambda: game.frame(1), 10):
        raise Fail("the button did not lead back to variant 1")


def intro_gone(game):
    return game.frame(1) and not visible_windows(INTRO)


def variant_3_back(game):
    return game.frame(3)


def program_ended(game):
    return not game.alive()


# ---- the table ------------------------------------------------------------------------------

class BoxCase:
    """A box: how the game gets there, the texts it may say, what shows once it is closed."""

    def __init__(self, name, reach, texts, after):
        self.name, self.reach, self.texts, self.after = name, reach, texts, after


class WindowCase:
    """Another window: how it is opened, its title, and either the moment it has made way by
    itself (it is read while it is shown) or how it is closed (after 2 s of readings)."""

    def __init__(self, name, reach, title, gone=None, close=None):
        self.name, self.reach, self.title, self.gone, self.close = name, reach, title, gone, close


# In the order a child might meet them; each case reaches its own box from where the last left
# the game (or from a fresh start after a failure).
CASES = [
    BoxCase("variant 1, a game ends", end_of_game(1), GAME_ENDS_1, new_game(1, 1)),
    BoxCase("variant 1, help", help_box(1, "Uitleg bij het spel"), HELP_1, same_board(1)),
    WindowCase("Intro", opened_by_menu(1, "Intro"), INTRO, gone=intro_gone),
    WindowCase("Info Torvel", opened_by_menu(1, "Info Torvel"), INFO, close=agree),
    BoxCase("variant 2, the time runs out", time_runs_out, TIME_UP, new_game(2, 0)),
    BoxCase("variant 4, a game ends", end_of_game(4), GAME_ENDS, new_game(4, 2)),
    BoxCase("variant 5, a game ends", end_of_game_by_keys, GAME_ENDS_5, next_screen_5),
    BoxCase("variant 7, a game ends", end_of_game(7), GAME_ENDS_7, new_game(7, 1)),
    BoxCase("variant 7, a taken cell", taken_cell, TAKEN_7, same_board(7)),
    BoxCase("variant 3, the end of a match", end_of_match, MATCH_ENDS, screen_back(3)),
    WindowCase("loading screen", opened_by_menu(3, "Opnieuw spelen"), LOADING, gone=variant_3_back),
    WindowCase("end screen", opened_by_menu(3, "Stoppen"), END, gone=program_ended),
]
# On Xorg, whose size xrandr changes while this box is open.
RESIZED = BoxCase("variant 1, a game ends, the screen 1920x1080 -> 1280x800", end_of_game(1), GAME_ENDS_1,
                  new_game(1, 1))


# ---- checks ---------------------------------------------------------------------------------

def check_box(desktop, game, case, box):
    if not any(box.text.startswith(t) for t in case.texts):
        raise Fail("the box says '%s'" % box.text)
    seen, cpu = readings(box.wid, game, READINGS)
    client, frame = seen[0]
    ok = extents(box.ok) if box.ok else None
    screen = desktop.screen()
    figures = "box %s, frame %s, OK %s, on %s; %d readings; cpu %.1f %%" % (client, frame, ok, screen, len(seen), cpu)
    problems = []
    moved = restless(seen)
    if moved:
        problems.append("it does not stand still: " + moved)
    if not frame.inside(screen):
        problems.append("its frame is not inside the screen %s" % screen)
    if ok is not None and not (ok.inside(client) and ok.inside(screen)):
        problems.append("its OK is not inside the box and the screen %s" % screen)
    if cpu >= CPU_CEILING:
        problems.append("the game took %.1f %% of a core while it was open" % cpu)
    # The board behind the box, read while it is open (slow while a box spins, so not then).
    variant = None if problems else game.variant()
    before = game.board(game.frame(variant)) if variant else None
    # The click is tried whatever was found: a child clicks a restless box too.
    try:
        close_by_click(game, box)
    except Fail as e:
        problems.append(str(e))
    if problems:
        raise Fail("%s: %s" % (figures, "; ".join(problems)))
    return "'%s': %s: stands still, inside the screen, OK inside it; closed by one click; %s" % (
        box.text.split("\n")[0], figures, case.after(game, before))


def check_window(desktop, game, case):
    wid = wait_for(lambda: visible_windows(case.title), 15, step=0.05)
    if not wid:
        raise Fail("the window '%s' did not show" % case.title)
    if case.gone:
        seen, _ = readings(wid[-1], game, 100, until_gone=True)  # 10 s at most
    else:
        seen, _ = readings(wid[-1], game, READINGS)
    client, frame = seen[0]
    screen = desktop.screen()
    figures = "window %s, frame %s, on %s; %d readings" % (client, frame, screen, len(seen))
    moved = restless(seen)
    if moved:
        raise Fail("%s: it moved or resized itself: %s" % (figures, moved))
    if not frame.inside(screen):
        raise Fail("%s: not inside the screen %s" % (figures, screen))
    if case.gone and not wait_for(lambda: case.gone(game), 15):
        raise Fail("%s: it did not make way by itself" % figures)
    if case.close:
        case.close(game)
    return figures + ": stands still, inside the screen"


# ---- running --------------------------------------------------------------------------------

class Run:
    def __init__(self, folder, work):
        self.folder, self.work = folder, work
        self.desktop = self.game = None
        self.passed, self.failed = 0, []

    def report(self, label, check):
        try:
            line = check()
        except Exception as e:
            if not isinstance(e, Fail):
                traceback.print_exc()
            self.failed.append(label)
            shot = self.desktop.screenshot(label) if self.desktop else "none"
            print("FAIL: %s: %s (screen shot %s)" % (label, e, shot), flush=True)
            return False
        self.passed += 1
        print("ok   %s: %s" % (label, line), flush=True)
        return True

    def fresh(self, size, xorg=False):
        self.close()
        self.desktop = Desktop(self.work, size, xorg)
        self.desktop.start()
        self.game = Game.start(self.folder, self.work)

    def close(self):
        for part in (self.game, self.desktop):
            if part is not None:
                part.stop()
        self.game = self.desktop = None

    def at_size(self, size):
        """Every case at one screen size. After a failure the game and the desktop start anew,
        so that one fault does not hide the next (a box that ignores clicks can only be
        killed, and the window manager may be left spinning)."""
        started = time.monotonic()
        self.close()
        for case in CASES:
            if self.game is None and not self.start(size):
                return
            if not self.report("%s %s" % (size, case.name), lambda: self.one(case)):
                self.close()
        print("     %s: done in %.0f s" % (size, time.monotonic() - started), flush=True)

    def start(self, size):
        try:
            self.fresh(size)
            return True
        except Fail as e:
            self.failed.append("%s start" % size)
            print("FAIL: %s: the desktop or the game did not start: %s" % (size, e), flush=True)
            return False

    def one(self, case):
        if isinstance(case, BoxCase):
            return check_box(self.desktop, self.game, case, case.reach(self.game))
        case.reach(self.game)
        return check_window(self.desktop, self.game, case)

    def resized(self):
        """A box open while the screen goes from 1920 x 1080 to 1280 x 800."""
        self.close()

        def check():
            self.fresh("1920x1080", xorg=True)
            box = RESIZED.reach(self.game)
            self.desktop.resize("1280x800")
            screen = Rect(0, 0, 1280, 800)
            main = visible_windows(TITLES[1])
            if not main:
                raise Fail("variant 1's window is not shown")
            # openbox fits a maximised window to the new screen: its frame is the screen.
            if not wait_for(lambda: (geometry(main[0]) or (None, None))[1] == screen, 10):
                raise Fail("variant 1's window does not fill the new screen %s: window and frame %s"
                           % (screen, " ".join(map(str, geometry(main[0]) or ()))))
            return "the game's window fills %s; %s" % (screen, check_box(self.desktop, self.game, RESIZED, box))
        self.report("Xorg " + RESIZED.name, check)


def open_box(pid):
    """For bench/cpu-at-rest: variant 1's end-of-game box in a game that runs already, reached
    by clicks as the test reaches it, and left open."""
    try:
        print(end_of_game(1)(Game(pid)).text)
        return 0
    except Fail as e:
        print("play.py: %s" % e, file=sys.stderr)
        return 1


def main():
    Atspi.set_timeout(10000, 30000)
    # Nothing cached: the game changes its controls under the test's eyes.
    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
    if sys.argv[1] == "--open-box":
        return open_box(int(sys.argv[2]))
    folder, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    wanted = sys.argv[3:] or SIZES + ["resized"]
    started = time.monotonic()
    r = Run(folder, work)
    try:
        for size in wanted:
            if size != "resized":
                r.at_size(size)
            elif shutil.which("Xorg"):
                r.resized()
            else:
                r.failed.append("resized")
                print("FAIL: Xorg is missing (scripts/install-deps installs it)")
    finally:
        r.close()
    print("desktop: %d passed, %d failed, in %.0f s" % (r.passed, len(r.failed), time.monotonic() - started))
    for label in r.failed:
        print("  failed: " + label)
    return 1 if r.failed else 0


if __name__ == "__main__":
    sys.exit(main())

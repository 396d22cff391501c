"""A real X server whose only pointer is a five-point touch screen: Xorg with its dummy video
driver and its own test input driver (inputtest), fed by touch_feeder; openbox manages the
windows. Every process it starts is ended by its pid in stop()."""

import os
import subprocess
import time

XORG_CONF = """\
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "AllowEmptyInput" "true"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "video"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
    Modeline "1280x800" 83.50 1280 1352 1480 1680 800 803 809 831 -hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "video"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1920x1080" "1280x800"
    EndSubSection
EndSection
Section "InputDevice"
    Identifier "touchscreen"
    Driver "inputtest"
    Option "SocketPath" "{socket}"
    Option "DeviceType" "Touch"
    Option "TouchCount" "5"
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
    InputDevice "touchscreen" "CorePointer"
EndSection
"""


class DeskError(Exception):
    pass


def wait_until(check, limit, step=0.1):
    """Polls check() until it returns something true, or None once limit seconds have passed."""
    end = time.monotonic() + limit
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() >= end:
            return None
        time.sleep(step)


class TouchDesk:
    def __init__(self, work, feeder, sockets):
        self.work = work          # logs and screenshots
        self.feeder_path = feeder
        self.sockets = sockets    # a short folder for the driver's socket (a socket path is short)
        self.xorg = self.openbox = self.feeder = None
        self.display = None
        self.size = None
        self.log = open(os.path.join(work, "desk.log"), "a")

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def start(self, size):
        socket = os.path.join(self.sockets, "touch.sock")
        conf = os.path.join(self.work, "xorg.conf")
        with open(conf, "w") as f:
            f.write(XORG_CONF.replace("{socket}", socket))
        # -displayfd: the server takes the first free display itself, so servers of others on
        # this machine are never in the way. -sharevts: it takes no virtual console from them.
        reader, writer = os.pipe()
        self.xorg = subprocess.Popen(
            ["Xorg", "-displayfd", str(writer), "-config", conf, "-logfile", os.path.join(self.work, "Xorg.log"),
             "-sharevts", "-novtswitch", "-noreset", "-nolisten", "tcp"],
            pass_fds=(writer,), stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        os.close(writer)
        number = b""
        with os.fdopen(reader, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise DeskError("Xorg did not start (see %s)" % os.path.join(self.work, "Xorg.log"))
        self.display = ":" + number.decode().strip()
        if not wait_until(lambda: os.path.exists(socket), 20):
            raise DeskError("the touch screen's socket %s did not appear (see Xorg.log)" % socket)
        self.set_size(size)
        # One feeder for the server's life: the driver accepts one connection per enabled device.
        self.feeder = subprocess.Popen([self.feeder_path, socket], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=self.log, text=True, env=self.env())
        self._send("screen %d %d" % self.size)
        self.openbox = subprocess.Popen(["openbox"], stdout=self.log, stderr=subprocess.STDOUT, env=self.env())
        if not wait_until(self._has_window_manager, 20):
            raise DeskError("openbox did not take the screen")

    def _has_window_manager(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                             capture_output=True, text=True).stdout
        return "window id" in out

    def set_size(self, size):
        width, height = size
        subprocess.run(["xrandr", "-s", "%dx%d" % (width, height)], env=self.env(), check=True,
                       stdout=self.log, stderr=subprocess.STDOUT)
        if not wait_until(lambda: self.screen_size() == (width, height), 20):
            raise DeskError("the screen did not become %dx%d" % (width, height))
        self.size = (width, height)
        if self.feeder:
            self._send("screen %d %d" % self.size)

    def screen_size(self):
        out = subprocess.run(["xwininfo", "-root"], env=self.env(), capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        try:
            return int(fields["Width"]), int(fields["Height"])
        except (KeyError, ValueError):
            return None

    def _send(self, line):
        if self.feeder.poll() is not None:
            raise DeskError("the touch feeder has ended")
        self.feeder.stdin.write(line + "\n")
        self.feeder.stdin.flush()
        answer = self.feeder.stdout.readline().strip()
        if answer != "ok":
            raise DeskError("touch feeder: %s (to '%s')" % (answer or "no answer", line))

    # A finger: 0 to 4. Coordinates are screen pixels.
    def down(self, finger, x, y):
        self._send("down %d %d %d" % (finger, x, y))

    def move(self, finger, x, y):
        self._send("move %d %d %d" % (finger, x, y))

    def up(self, finger, x, y):
        self._send("up %d %d %d" % (finger, x, y))

    def tap(self, point, finger=0, hold=0.08):
        x, y = point
        self.down(finger, x, y)
        time.sleep(hold)
        self.up(finger, x, y)

    def screenshot(self, name):
        path = os.path.join(self.work, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env(), stdout=self.log,
                       stderr=subprocess.STDOUT)
        return path

    def stop(self):
        for proc in (self.openbox, self.feeder, self.xorg):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self.log.close()

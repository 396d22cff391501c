#!/usr/bin/env bash
# The real game on a real desktop, played with the mouse: Xvfb with openbox at four screen sizes,
# then Xorg (dummy video driver) whose size changes while a box is open. play.py does the
# playing and the checks; this script gives it a private session bus with the accessibility
# bus on it, as a desktop does.
#
#   desktop.sh GAME_FOLDER WORK_FOLDER [SIZE...]   (screen shots of failures land in WORK_FOLDER)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(cd "$1" && pwd) || exit 1
work=$2
shift 2
for tool in Xvfb Xorg openbox xdotool xwininfo xprop xdpyinfo xrandr import dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is missing"; exit 1; }
# The system's python, where Debian puts pyatspi (not a python of one's own on PATH).
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
[ -x "$game/kruizel" ] || { echo "FAIL: no game at $game/kruizel"; exit 1; }
rm -rf "$work" && mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)
# A runtime folder of its own: the accessibility bus puts its socket there, and another bus
# launcher on this machine must not take it over.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" || exit 1
unset DISPLAY AT_SPI_BUS_ADDRESS

# The session's bus daemon complains of its file limit on stderr: its own stderr goes to a log,
# the test's to fd 3, the terminal's.
dbus-run-session -- bash -s "$here" "$game" "$work" "$@" 3>&2 2>"$work/session.log" <<'INNER'
exec 2>&3 3>&-
here=$1 game=$2 work=$3
shift 3
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done
/usr/bin/python3 "$here/play.py" "$game" "$work" "$@"
status=$?
kill "$launcher" 2>/dev/null
wait "$launcher" 2>/dev/null
exit $status
INNER

#!/usr/bin/env bash
# Starts the game on a private X server and a private session bus with the accessibility bus
# on it, plays one move of variant 1 from the keyboard and prints what a screen reader reads.
# Not part of the test suite: it needs Xvfb, openbox, xdotool, at-spi2-core and
# python3-pyatspi, and takes a few seconds of real time.
# Usage: tests/atspi/read-variant1.sh [build folder]   (default: build-test)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${1:-$top/build-test}
game="$build/game/kruizel"
[ -x "$game" ] || { echo "read-variant1: no game at $game (build it first)" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

dbus-run-session -- bash -s "$game" "$here" <<'INNER'
set -euo pipefail
game=$1 here=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$(dirname "$game")"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$game" >/dev/null 2>&1 &
kruizel=$!
sleep 3
# From the first setting (X or O): Tab to "Starten", Space, then Space on the board's first cell.
status=0
/usr/bin/python3 "$here/read-screen.py" Tab Tab Tab Tab space space || status=$?
kill $kruizel $wm $launcher 2>/dev/null || true
exit $status
INNER

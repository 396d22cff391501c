#!/usr/bin/env bash
# The touch test: the game played by a finger on a real X server (Xorg, its dummy video driver
# and its inputtest driver as a five-point touch screen), under openbox, read through AT-SPI on
# a private session bus. Screenshots of failures stay in WORK.
#
#   touch.sh GAME_FOLDER FEEDER WORK
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 feeder=$2 work=$3

missing=()
for tool in Xorg openbox xrandr xwininfo xprop xdotool import dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
for file in /usr/lib/xorg/modules/drivers/dummy_drv.so /usr/lib/xorg/modules/input/inputtest_drv.so \
            /usr/libexec/at-spi-bus-launcher; do
  [ -e "$file" ] || missing+=("$file")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi for /usr/bin/python3")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]} (scripts/install-deps installs them)"
  exit 1
fi
[ -x "$game/kruizel" ] || { echo "FAIL: no game at $game/kruizel"; exit 1; }
[ -x "$feeder" ] || { echo "FAIL: no touch feeder at $feeder"; exit 1; }

rm -rf "$work" && mkdir -p "$work" || exit 1
# No compiled copies of the scripts beside them in the source tree.
export PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- /usr/bin/python3 "$here/touch.py" "$game" "$feeder" "$work"

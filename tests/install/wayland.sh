#!/usr/bin/env bash
# The game on a Wayland desktop, with no X server at all: weston's headless compositor (pixman,
# 1920 x 1080). The game itself starts as a native Wayland client, maximised, with its title and
# app id; then wayland_screens checks the Intro and the restored window on the same compositor.
#
#   wayland.sh GAME_FOLDER
set -uo pipefail
game=$1
if ! command -v weston >/dev/null 2>&1 || ! command -v weston-screenshooter >/dev/null 2>&1; then
  echo "FAIL: weston is not installed (scripts/install-deps installs it)"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kruizel-wayland.XXXXXX") || exit 1
chmod 700 "$work"
weston_pid= game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=kruizel-wayland QT_QPA_PLATFORM=wayland
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1920 --height=1080 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$work/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
if [ ! -S "$work/$WAYLAND_DISPLAY" ]; then
  cat "$work/weston.log"
  echo "FAIL: weston did not start"
  exit 1
fi

# 1. The game, as the desktop starts it: its requests to the compositor are written down
# (an object is named "xdg_toplevel@21" by older libwayland, with other signs by newer).
(cd "$game" && WAYLAND_DEBUG=client exec ./kruizel) >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do
  grep -q 'xdg_toplevel[^ .(]*\.set_maximized()' "$work/game.log" && grep -q 'wl_surface[^ .(]*\.commit()' "$work/game.log" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own under Wayland"
grep -q 'xdg_toplevel[^ .(]*\.set_app_id("example.vlinketazen.Kruizel")' "$work/game.log" \
  || fail "the game's window has not the desktop entry's app id"
grep -q 'xdg_toplevel[^ .(]*\.set_title("VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL")' "$work/game.log" \
  || fail "the game's window has not variant 1's title"
grep -q 'xdg_toplevel[^ .(]*\.set_maximized()' "$work/game.log" || fail "the game did not ask to be maximised"
grep -qi 'could not connect to display\|xcb' "$work/game.log" && fail "the game looked for an X display"
[ $failures -eq 0 ] || grep -m 8 'xdg_toplevel' "$work/game.log" || true
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

# 2. The Intro over the game and a restored window, on the same compositor.
(cd "$game" && ./wayland_screens) || fail "wayland_screens"

[ $failures -eq 0 ] || exit 1
echo "the game runs as a Wayland client: app id, title, maximised; the Intro centred over it; a restored window fits"

#!/usr/bin/env bash
# Follows the README's lines from a clean build folder, as a new user does: scripts/run builds
# and starts the game; then `cmake --install build` and `cpack -G DEB` inside build. Each must
# work as written, and the package must hold the game alone (no test or benchmark built).
#
#   readme-lines.sh SOURCE_DIR [COMPILER_LAUNCHER]
#
# The launcher (ccache), when the surrounding build has one, only makes the build quicker.
set -uo pipefail
top=$1
[ -n "${2:-}" ] && export CMAKE_CXX_COMPILER_LAUNCHER=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kruizel-readme.XXXXXX") || exit 1
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
build=$work/build
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1. scripts/run with no display at all (a terminal over ssh): it builds the game all the same,
#    then says there is nothing to start it on, and fails.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KRUIZEL_BUILD_DIR=$build \
  "$top/scripts/run" >"$work/nodisplay.log" 2>&1
rc=$?
[ "$rc" -ne 0 ] || fail "scripts/run without a display ended with status 0"
[ -x "$build/game/kruizel" ] || fail "scripts/run without a display did not build the game first"
grep -qxF "kruizel: the game is built ($build/game/kruizel), but there is no display to start it on" \
  "$work/nodisplay.log" || { cat "$work/nodisplay.log"; fail "scripts/run without a display did not say so"; }

# 2. scripts/run, in the same build folder, offscreen. The script ends by starting
#    the game in its own place (exec), so the process becomes the game once the build is done.
KRUIZEL_BUILD_DIR=$build QT_QPA_PLATFORM=offscreen DISPLAY=${DISPLAY:-:0} \
  "$top/scripts/run" >"$work/run.log" 2>&1 &
game_pid=$!
while kill -0 "$game_pid" 2>/dev/null \
      && [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" != "$build/game/kruizel" ]; do
  sleep 1
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid"
  rc=$?
  cat "$work/run.log"
  echo "FAIL: scripts/run ended with status $rc before the game ran"
  exit 1
fi
sleep 4
if kill -0 "$game_pid" 2>/dev/null; then
  kill -TERM "$game_pid"
  wait "$game_pid"
else
  wait "$game_pid"
  rc=$?
  cat "$work/run.log"
  fail "the game started by scripts/run stopped on its own with status $rc"
fi
game_pid=
grep -E "kruizel: (picture|music file)" "$work/run.log" && fail "the game started by scripts/run misses a file"

# 3. cmake --install build (into a prefix of the test's own rather than /usr/local).
prefix=$work/prefix
if cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  for f in games/kruizel share/games/kruizel/Beeld/kruizel.gif \
           share/icons/hicolor/48x48/apps/example.vlinketazen.Kruizel.png \
           share/man/man6/kruizel.6.gz share/doc/kruizel/changelog.gz; do
    [ -s "$prefix/$f" ] || fail "cmake --install left out $f"
  done
else
  cat "$work/install.log"
  fail "cmake --install after scripts/run"
fi

# 4. cpack -G DEB inside build: the game alone is built and packed.
if (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1; then
  deb=$(ls "$build"/kruizel_*.deb 2>/dev/null | head -n1)
  if [ -z "$deb" ]; then
    fail "cpack made no kruizel_*.deb in the build folder"
  else
    dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents"
    grep -q ' \./usr/games/kruizel$' "$work/contents" || fail "the package holds no usr/games/kruizel"
  fi
else
  cat "$work/cpack.log"
  fail "cpack -G DEB inside the build folder"
fi
built=$( (cd "$build/game" && ls -d tst_* bench_*; find "$build/tests" "$build/bench" -name '*.o') 2>/dev/null)
[ -z "$built" ] || fail "tests or benchmarks were built for the game and its package: $built"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the README's lines work from a clean build folder: run, install, package (the game alone)"

#!/usr/bin/env bash
# Builds the Debian package with cpack and checks what it holds and what it depends on, that
# lintian finds no error and no warning in it, and that the game unpacked from it (program in
# usr/games, pictures and sounds in usr/share/games/kruizel) finds its files.
#
#   debian-package.sh CPACK BUILD_DIR
set -uo pipefail
cpack=$1
build=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kruizel-deb.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no package made"; exit 1; }

dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents"
for f in ./usr/games/kruizel ./usr/share/games/kruizel/Beeld/kruizel.gif \
         ./usr/share/games/kruizel/Geluid/daysof49.mid \
         ./usr/share/applications/example.vlinketazen.Kruizel.desktop \
         ./usr/share/metainfo/example.vlinketazen.Kruizel.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/example.vlinketazen.Kruizel.png \
         ./usr/share/icons/hicolor/scalable/apps/example.vlinketazen.Kruizel.svg \
         ./usr/share/man/man6/kruizel.6.gz \
         ./usr/share/doc/kruizel/copyright ./usr/share/doc/kruizel/changelog.gz; do
  grep -qxF "$f" "$work/contents" || fail "not in the package: $f"
done
grep -q '^\./usr/bin/' "$work/contents" && fail "a program in /usr/bin; a game's goes in /usr/games"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
# The libraries the program links (found by dpkg-shlibdeps) and opens (FluidSynth, libsndfile),
# and the font the screens use.
for dep in libqt6widgets6 libqt6svg6 libfluidsynth3 libsndfile1 libstdc++6 fonts-liberation2; do
  [[ ",$depends," == *", $dep"* || ",$depends," == *",$dep"* ]] || fail "does not depend on $dep"
done
dpkg-deb --field "$deb" Recommends | grep -q "soundfont" || fail "does not recommend a SoundFont"
dpkg-deb --field "$deb" Recommends | grep -qw "qt6-wayland" || fail "does not recommend Qt's Wayland plug-in"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "not in section games"

# Lintian, Debian's own check of a package: no error, no warning. Overrides, if ever needed,
# live in the package (usr/share/lintian/overrides/kruizel), each with its reason beside it.
if command -v lintian >/dev/null 2>&1; then
  lintian --display-level ">=pedantic" "$deb" >"$work/lintian.log" 2>&1
  lintian_rc=$?
  echo "lintian:"
  sed 's/^/  /' "$work/lintian.log"
  grep -qE '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
  [ $lintian_rc -eq 0 ] || fail "lintian ended with status $lintian_rc"
else
  fail "lintian is not installed (scripts/install-deps installs it)"
fi

# The game as the package lays it out, unpacked into a folder of its own and started from
# another one through its desktop entry's Exec line: it must find every picture and its music.
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/example.vlinketazen.Kruizel.desktop")
mkdir -p "$work/elders"
(cd "$work/elders" && PATH="$root/usr/games:$PATH" QT_QPA_PLATFORM=offscreen timeout -s TERM 4 $exec_line) \
  >/dev/null 2>"$work/run.log"
rc=$?
[ $rc -eq 124 ] || { cat "$work/run.log"; fail "the packaged game stopped on its own with status $rc"; }
if grep -E "kruizel: (picture|music file|sound file)" "$work/run.log"; then
  fail "the packaged game misses a picture, its music or a sound"
fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb") holds the game and names its dependencies"

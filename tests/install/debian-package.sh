#!/usr/bin/env bash
# Builds the Debian package with cpack and checks what it holds and what it depends on.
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
for f in ./usr/bin/kruizel ./usr/share/kruizel/Beeld/kruizel.gif ./usr/share/kruizel/Geluid/daysof49.mid \
         ./usr/share/applications/example.vlinketazen.Kruizel.desktop \
         ./usr/share/metainfo/example.vlinketazen.Kruizel.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/example.vlinketazen.Kruizel.png \
         ./usr/share/icons/hicolor/scalable/apps/example.vlinketazen.Kruizel.svg; do
  grep -qxF "$f" "$work/contents" || fail "not in the package: $f"
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
# The libraries the program links, found by dpkg-shlibdeps, and the font the screens use.
for dep in libqt6widgets6 libqt6multimedia6 libqt6svg6 libfluidsynth3 libstdc++6 fonts-liberation2; do
  [[ ",$depends," == *", $dep"* || ",$depends," == *",$dep"* ]] || fail "does not depend on $dep"
done
dpkg-deb --field "$deb" Recommends | grep -q "soundfont" || fail "does not recommend a SoundFont"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "not in section games"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb") holds the game and names its dependencies"

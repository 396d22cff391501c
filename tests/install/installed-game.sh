#!/usr/bin/env bash
# Installs the game into a temporary prefix, checks the desktop files, and starts the installed
# game offscreen from an unrelated folder: it must find its pictures and its music there.
#
#   installed-game.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2
app_id=example.vlinketazen.Kruizel

work=$(mktemp -d "${TMPDIR:-/tmp}/kruizel-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

# Where a Debian desktop looks for each file.
for f in bin/kruizel \
         share/kruizel/Beeld/kruizel.gif share/kruizel/Beeld/clown.gif \
         share/kruizel/Geluid/daysof49.mid share/kruizel/Geluid/harpo.wav \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -s "$png" ]; then
    fail "no ${size} pixel icon"
  elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
    fail "the ${size} pixel icon is $(png_size "$png")"
  fi
done
[ -d "$prefix/bin/Beeld" ] && fail "pictures installed beside the program in bin/"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log"; fail "appstreamcli validate"; }
grep -qx "Exec=kruizel" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not run kruizel"

# Starts the installed game in folder $1 for a few seconds; its warnings go to $2. A game that
# is still running when it is stopped exits with timeout's 124.
run_game() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen timeout -s TERM 4 "$prefix/bin/kruizel") >/dev/null 2>"$2"
  local rc=$?
  [ $rc -eq 124 ] || { cat "$2"; fail "the installed game stopped on its own with status $rc"; }
}

elsewhere=$work/elders
mkdir -p "$elsewhere"
run_game "$elsewhere" "$work/run1.log"
if grep -E "kruizel: (picture|music file)" "$work/run1.log"; then
  fail "started from another folder, the installed game misses a picture or its music"
fi

# The same check must see a missing file: the installed picture and tune taken away...
mv "$prefix/share/kruizel/Beeld/kruizel.gif" "$work/"
mv "$prefix/share/kruizel/Geluid/daysof49.mid" "$work/"
run_game "$elsewhere" "$work/run2.log"
grep -q "kruizel: picture .*kruizel.gif" "$work/run2.log" || fail "a missing picture was not named"
grep -q "kruizel: music file .*daysof49.mid" "$work/run2.log" || fail "a missing music file was not named"
mv "$work/kruizel.gif" "$prefix/share/kruizel/Beeld/"
mv "$work/daysof49.mid" "$prefix/share/kruizel/Geluid/"

# ... and Beeld/ beside the program and Geluid/ in the current folder come first.
mkdir -p "$prefix/bin/Beeld" "$elsewhere/Geluid"
echo "no picture" >"$prefix/bin/Beeld/kruizel.gif"
echo "no tune" >"$elsewhere/Geluid/daysof49.mid"
run_game "$elsewhere" "$work/run3.log"
grep -qF "kruizel: picture $prefix/bin/Beeld/kruizel.gif" "$work/run3.log" \
  || fail "Beeld/ beside the program was not read first"
grep -qF "kruizel: music file $elsewhere/Geluid/daysof49.mid" "$work/run3.log" \
  || fail "Geluid/ in the current folder was not read first"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed game: files in place, desktop files valid, pictures and music found from $elsewhere"

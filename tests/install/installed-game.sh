#!/usr/bin/env bash
# Installs the game into a temporary prefix, checks the desktop files and the manual page, and
# starts the installed game as its desktop entry does, offscreen, from an unrelated folder: it
# must find its pictures and its music there. The layout is Debian's for games: the program in
# games/, its pictures and sounds in share/games/kruizel.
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

data=$prefix/share/games/kruizel
# Where a Debian desktop looks for each file.
for f in games/kruizel \
         share/games/kruizel/Beeld/kruizel.gif share/games/kruizel/Beeld/clown.gif \
         share/games/kruizel/Geluid/daysof49.mid share/games/kruizel/Geluid/harpo.wav \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg \
         share/man/man6/kruizel.6.gz share/doc/kruizel/copyright share/doc/kruizel/changelog.gz; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/games/kruizel" ] || fail "the installed program cannot be run"
for old in bin/kruizel share/kruizel; do
  [ -e "$prefix/$old" ] && fail "installed outside the games layout: $old"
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
[ -d "$prefix/games/Beeld" ] && fail "pictures installed beside the program in games/"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log"; fail "appstreamcli validate"; }
grep -qx "Exec=kruizel" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not run kruizel"

# The manual page reads without a warning from man (section 6, games).
man_log=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man6/kruizel.6.gz" 2>&1 >/dev/null)
[ -z "$man_log" ] || { echo "$man_log"; fail "man warns about the manual page"; }
man_text=$(LC_ALL=C.UTF-8 man -l "$prefix/share/man/man6/kruizel.6.gz" 2>/dev/null)
[[ "$man_text" == *"kruizel - zeven soorten boter-kaas-en-eieren voor kinderen"* ]] \
  || fail "the manual page does not show its text"

# Starts the installed game in folder $1 as the desktop entry does (its Exec line, with the
# prefix's games/ on the PATH as /usr/games is on Debian's); its warnings go to $2. It runs for
# four seconds, and on until every further argument (an extended regular expression) stands in
# its warnings: a slow machine or a sanitized build may take longer to reach them (at most a
# minute). It must still be running when it is stopped.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
run_game() {
  local folder=$1 log=$2
  shift 2
  (cd "$folder" && PATH="$prefix/games:$PATH" QT_QPA_PLATFORM=offscreen exec $exec_line) >/dev/null 2>"$log" &
  local pid=$! waited=0 pattern all
  while [ $waited -lt 300 ] && kill -0 "$pid" 2>/dev/null; do
    all=1
    for pattern in "$@"; do grep -qE "$pattern" "$log" || all=0; done
    [ $waited -ge 20 ] && [ $all -eq 1 ] && break
    sleep 0.2
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    local rc=$?
    cat "$log"
    fail "the installed game stopped on its own with status $rc"
  fi
}

elsewhere=$work/elders
mkdir -p "$elsewhere"
run_game "$elsewhere" "$work/run1.log"
if grep -E "kruizel: (picture|music file)" "$work/run1.log"; then
  fail "started from another folder, the installed game misses a picture or its music"
fi

# The same check must see a missing file: the installed picture and tune taken away...
mv "$data/Beeld/kruizel.gif" "$work/"
mv "$data/Geluid/daysof49.mid" "$work/"
run_game "$elsewhere" "$work/run2.log" "kruizel: picture .*kruizel.gif" "kruizel: music file .*daysof49.mid"
grep -q "kruizel: picture .*kruizel.gif" "$work/run2.log" || fail "a missing picture was not named"
grep -q "kruizel: music file .*daysof49.mid" "$work/run2.log" || fail "a missing music file was not named"
mv "$work/kruizel.gif" "$data/Beeld/"
mv "$work/daysof49.mid" "$data/Geluid/"

# ... and Beeld/ beside the program and Geluid/ in the current folder come first.
mkdir -p "$prefix/games/Beeld" "$elsewhere/Geluid"
echo "no picture" >"$prefix/games/Beeld/kruizel.gif"
echo "no tune" >"$elsewhere/Geluid/daysof49.mid"
run_game "$elsewhere" "$work/run3.log" "kruizel: picture .*Beeld/kruizel.gif" "kruizel: music file .*Geluid/daysof49.mid"
grep -qF "kruizel: picture $prefix/games/Beeld/kruizel.gif" "$work/run3.log" \
  || fail "Beeld/ beside the program was not read first"
grep -qF "kruizel: music file $elsewhere/Geluid/daysof49.mid" "$work/run3.log" \
  || fail "Geluid/ in the current folder was not read first"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed game: files in place, desktop files valid, pictures and music found from $elsewhere"

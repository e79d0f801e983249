#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build (stripped) into a temporary prefix, checks the layout a
# distribution expects, and runs the installed game headless to the main menu
# and out again as root and as another user: neither may write under the
# prefix, even where the prefix lets them (root; a group- and world-writable
# data folder), and both work in their own $XDG_DATA_HOME/risewell.
# Usage: installed_game_test.sh <build folder>
set -euo pipefail
build=$1
root=$(mktemp -d /tmp/rw_installed.XXXXXX)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.risewell.risewell
exe=$prefix/games/risewell
[ -x "$exe" ] || fail "no command at $exe"
[ -z "$(find "$prefix/games" -mindepth 1 ! -name risewell)" ] || fail "more than the command in games/: $(ls "$prefix/games")"
data=share/games/risewell
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man6/risewell.6 share/doc/risewell/copyright share/doc/risewell/COPYING share/doc/risewell/COPYING.data \
         $data/DataLoc/config.xml $data/Data/Icons/icon101.png \
         $data/Data/Fonts/DejaVuSans.ttf $data/Data/Fonts/DejaVuSans-Bold.ttf; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $size px icon"
  [ "$(file -b "$icon" | grep -o '[0-9]* x [0-9]*')" = "$size x $size" ] || fail "the $size px icon is $(file -b "$icon")"
done
grep -q '^Exec=risewell$' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not start risewell"
# The game sets its window's class to the entry's id; the entry says so too, for docks that match by class.
grep -q "^StartupWMClass=$id\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names no window class $id"
# The data folders' notes for developers are not data.
notes=$(find "$prefix/$data" -name .keep -o -name README.md)
[ -z "$notes" ] || fail "the data install carries notes: $notes"
grep -q '<binary>risewell</binary>' "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata names another command"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the installed desktop entry does not validate"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "the installed metadata does not validate: $(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
# Stripped: no symbol table, no debugging sections.
readelf -S "$exe" | grep -qE '\.symtab|\.debug_' && fail "the installed program is not stripped"
# The fonts are links to the packaged DejaVu files (fonts-dejavu-core): they must reach them.
for f in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  cmp -s "$prefix/$data/Data/Fonts/$f" "/usr/share/fonts/truetype/dejavu/$f" ||
    fail "the installed $f is not the packaged font"
done
ls "$prefix"/lib*/risewell/libEmbervane.so* >/dev/null 2>&1 || ls "$prefix"/lib/*/risewell/libEmbervane.so* >/dev/null ||
  fail "the particle library is not in a private library folder"
# The program finds its library relative to itself, never in the build tree.
runpath=$(readelf -d "$exe" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
case "$runpath" in
  '$ORIGIN'/*) ;;
  *) fail "RUNPATH is '$runpath', not relative to the program" ;;
esac
readelf -d "$exe" | grep -q "$(realpath "$build")" && fail "the program names the build folder"
"$(dirname "$0")/runpath_test.sh" "$exe"

# A user who may write the data folder must still leave it alone.
chmod -R go+w "$prefix/$data"
touch "$root/before"
sleep 1
script=$root/menu_and_quit.txt
printf '1 wait-log Game state 16 -> 8.\n+1 close\n+60 click BYes\n' > "$script"
chmod 644 "$script"

# run <name> <home> [setpriv arguments...]: the installed game from / with a fresh data home.
run() {
  local name=$1 home=$2; shift 2
  mkdir -p "$home"
  local cmd=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" QEL_BACKEND=headless
             QEL_FIXED_DT=0.016 QEL_MAX_FRAMES=6000 QEL_INPUT_SCRIPT="$script" "$exe")
  [ $# -gt 0 ] && cmd=(setpriv "$@" "${cmd[@]}")
  local code=0
  (cd / && "${cmd[@]}") > "$root/$name.txt" 2>&1 || code=$?
  [ "$code" -eq 0 ] || { cat "$root/$name.txt" >&2; fail "the installed game exited with $code as $name"; }
  local work=$home/data/risewell
  [ "$(readlink "$work/DataLoc")" = "$(realpath "$prefix/$data")/DataLoc" ] ||
    fail "no link to the installed data in $work ($name)"
  grep -q "Game state 16 -&gt; 8." "$work/log.html" || fail "the main menu was not reached as $name"
  grep -q "WinApp. OK." "$work/log.html" || fail "the game did not end cleanly as $name"
  [ -f "$work/game.ini" ] || fail "no game.ini in $work ($name)"
  local written
  written=$(find "$prefix" -newer "$root/before" -print)
  [ -z "$written" ] || fail "the game run as $name wrote under the prefix: $written"
  echo "installed game as $name: main menu reached from $work, nothing written under the prefix"
}

if [ "$(id -u)" -eq 0 ]; then
  run root "$root/root_home"
  # Another user, who may write the data folder too (it is world-writable above).
  other_home=$root/other_home
  mkdir -p "$other_home"
  chown 65534:65534 "$other_home"
  run other "$other_home" --reuid=65534 --regid=65534 --clear-groups
else
  echo "not root: the run as another user is skipped (CI runs as root)"
  run "$(id -un)" "$root/home"
fi

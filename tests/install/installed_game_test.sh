#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game
# headless to the main menu and out again, as an ordinary user would start it:
# no RW_WORKDIR, a fresh data home, the prefix not writable by that user.
# Usage: installed_game_test.sh <build folder>
set -euo pipefail
build=$1
root=$(mktemp -d /tmp/rw_installed.XXXXXX)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
exe=$prefix/games/Risewell
[ -x "$exe" ] || fail "no program at $exe"
for f in share/applications/org.risewell.Risewell.desktop share/metainfo/org.risewell.Risewell.metainfo.xml \
         share/icons/hicolor/64x64/apps/org.risewell.Risewell.png \
         share/icons/hicolor/128x128/apps/org.risewell.Risewell.png \
         share/icons/hicolor/256x256/apps/org.risewell.Risewell.png \
         share/risewell/DataLoc/config.xml share/risewell/Data/Icons/icon101.png \
         share/risewell/Data/Fonts/DejaVuSans.ttf share/risewell/Data/Fonts/DejaVuSans-Bold.ttf; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# The fonts are links to the packaged DejaVu files (fonts-dejavu-core): they must reach them.
for f in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  cmp -s "$prefix/share/risewell/Data/Fonts/$f" "/usr/share/fonts/truetype/dejavu/$f" ||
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

home=$root/home
mkdir -p "$home"
script=$root/menu_and_quit.txt
printf '1 wait-log Game state 16 -> 8.\n+1 close\n+60 click BYes\n' > "$script"
run=(env -i PATH=/usr/bin:/bin HOME="$home" QEL_BACKEND=headless QEL_FIXED_DT=0.016
     QEL_MAX_FRAMES=6000 QEL_INPUT_SCRIPT="$script")
# The prefix is the system's: read-only for the user. Root may write anywhere,
# so as root the game runs as nobody.
chmod -R a-w "$prefix"
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
fi
cd "$root"
code=0
"${run[@]}" "$exe" > "$root/output.txt" 2>&1 || code=$?
[ "$code" -eq 0 ] || { cat "$root/output.txt" >&2; fail "the installed game exited with $code"; }

work=$home/.local/share/risewell
[ "$(readlink "$work/DataLoc")" = "$(realpath "$prefix/share/risewell")/DataLoc" ] ||
  fail "no link to the installed data in $work"
grep -q "Game state 16 -&gt; 8." "$work/log.html" || fail "the main menu was not reached"
grep -q "WinApp. OK." "$work/log.html" || fail "the game did not end cleanly"
[ -f "$work/game.ini" ] || fail "no game.ini in the working folder"
[ -z "$(find "$prefix" -name log.html -o -name game.ini)" ] || fail "the game wrote into the prefix"
echo "installed game: main menu reached from $work"

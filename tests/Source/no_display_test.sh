#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the real backend would run on SDL's offscreen driver where
# nobody sees it: the start fails at once with exit code 1 and one line on
# standard error, and writes nothing. A driver asked for by name is let through.
# Usage: no_display_test.sh <program>
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d /tmp/rw_nodisplay.XXXXXX)
trap 'rm -rf "$work"' EXIT
ln -s "$(dirname "$0")/../../Data" "$work/Data"
ln -s "$(dirname "$0")/../../DataLoc" "$work/DataLoc"
cd "$work"
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u QEL_BACKEND -u QEL_INPUT_SCRIPT -u QEL_MAX_FRAMES
      XDG_RUNTIME_DIR="$work/no_runtime" SDL_AUDIODRIVER=dummy)
code=0
timeout 60 "${bare[@]}" "$program" >out.txt 2>err.txt || code=$?
[ "$code" -eq 1 ] || fail "exit code $code, not 1 (stderr: $(cat err.txt))"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "not one line on standard error: $(cat err.txt)"
grep -q '^Risewell could not start: no display: ' err.txt || fail "the line does not say why: $(cat err.txt)"
[ ! -s out.txt ] || fail "standard output: $(cat out.txt)"
[ ! -e log.html ] && [ ! -e game.ini ] || fail "a start without a display wrote files"
# Nor without XDG_RUNTIME_DIR, where a library's own complaint would come before the line.
code=0
timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u QEL_BACKEND -u QEL_INPUT_SCRIPT -u QEL_MAX_FRAMES \
  -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy "$program" >out3.txt 2>err3.txt || code=$?
[ "$code" -eq 1 ] || fail "without XDG_RUNTIME_DIR: exit code $code, not 1 (stderr: $(cat err3.txt))"
[ "$(wc -l <err3.txt)" -eq 1 ] || fail "without XDG_RUNTIME_DIR: not one line on standard error: $(cat err3.txt)"
# The offscreen driver asked for by name is not refused for want of a display.
timeout 120 "${bare[@]}" SDL_VIDEODRIVER=offscreen QEL_MAX_FRAMES=5 "$program" >out2.txt 2>err2.txt || true
grep -q 'no display' err2.txt && fail "SDL_VIDEODRIVER=offscreen was refused: $(cat err2.txt)"
echo "no display: exit 1 and one line: $(cat err.txt)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A start on a display without a sound device and without XDG_RUNTIME_DIR, as
# in a bare session: standard error holds the game's own warning at most, no
# line of the libraries under it (ALSA's complaints go to soundlog.html).
# Usage: quiet_start_test.sh <program>
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  [ -n "${CI:-}" ] && fail "no display (CI runs the tests under Xvfb)"
  echo "skipped: no display"; exit 0
fi
work=$(mktemp -d /tmp/rw_quiet.XXXXXX)
trap 'rm -rf "$work"' EXIT
ln -s "$(dirname "$0")/../../Data" "$work/Data"
ln -s "$(dirname "$0")/../../DataLoc" "$work/DataLoc"
cd "$work"
code=0
timeout 240 env -u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR -u QEL_BACKEND -u QEL_INPUT_SCRIPT -u RW_WORKDIR \
  QEL_MAX_FRAMES=20 "$program" -w >out.txt 2>err.txt || code=$?
[ "$code" -eq 0 ] || fail "exit code $code (stderr: $(cat err.txt))"
grep -q "WinApp. OK." log.html || fail "the game did not end cleanly"
others=$(grep -v '^\[log\] warning: no sound device: the game runs silent ' err.txt || true)
[ -z "$others" ] || fail "standard error holds more than the game's own warning: $others"
echo "quiet start: $(wc -l <err.txt) line(s) on standard error"

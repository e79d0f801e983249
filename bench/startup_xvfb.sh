#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the real program (SDL window, OpenGL on Mesa, SDL_mixer) under Xvfb,
# RUNS times, from its start to:
#   first      its first presented frame and clean shutdown (QEL_MAX_FRAMES=1:
#              one drawn frame, then the window is destroyed from outside and
#              the program shuts down through its release path);
#   menu       the main menu (the log's "Game state 16 -> 8"), the logo played
#              to its end;
#   menu-skip  the same with a key pressed while the logo shows.
# Usage: bench/startup_xvfb.sh [build folder] [runs] [first|menu|menu-skip]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
mode=${3:-first}
game="$build/game"
[ -x "$game/Risewell" ] || { echo "build the program first: ./scripts/build" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# Space taps every fifth frame (the logo takes one press a frame).
for f in $(seq 5 5 400); do echo "$f key tap SPACE"; done > "$script"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  cd "$1"; runs=$2; mode=$3; script=$4; total=0; best=""
  for i in $(seq "$runs"); do
    rm -f Risewell.lock log.html
    t0=$(date +%s%N)
    if [ "$mode" = first ]; then
      QEL_MAX_FRAMES=1 ./Risewell
    else
      if [ "$mode" = menu-skip ]; then QEL_INPUT_SCRIPT=$script ./Risewell & else ./Risewell & fi
      pid=$!
      until grep -q "Game state 16 -&gt; 8" log.html 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before the main menu" >&2; exit 1; }
        sleep 0.01
      done
    fi
    t1=$(date +%s%N)
    if [ "$mode" != first ]; then kill -9 "$pid"; wait "$pid" 2>/dev/null || true; fi
    ms=$(( (t1 - t0) / 1000000 ))
    total=$(( total + ms ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "real backend under Xvfb, $mode: $runs runs, mean $(( total / runs )) ms, best $best ms"
' _ "$game" "$runs" "$mode" "$script"

#!/usr/bin/env bash
# Times the real program (SDL window, OpenGL on Mesa, SDL_mixer) from start to
# its first presented frame and clean shutdown, under Xvfb, RUNS times.
# QEL_MAX_FRAMES=1: one drawn frame, then the window is destroyed from outside
# and the program shuts down through its release path.
# Usage: bench/startup_xvfb.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
game="$build/game"
[ -x "$game/Risewell" ] || { echo "build the program first: ./scripts/build" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  cd "$1"; runs=$2; total=0; best=""
  for i in $(seq "$runs"); do
    t0=$(date +%s%N)
    QEL_MAX_FRAMES=1 ./Risewell
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    total=$(( total + ms ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "real backend under Xvfb: $runs runs, mean $(( total / runs )) ms, best $best ms (start to first frame and shutdown)"
' _ "$game" "$runs"

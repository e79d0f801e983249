#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the real program (SDL window, OpenGL on Mesa, SDL_mixer) under Xvfb,
# RUNS times, from its start to:
#   first      its first presented frame and clean shutdown (QEL_MAX_FRAMES=1:
#              one drawn frame, then the window is destroyed from outside and
#              the program shuts down through its release path);
#   menu       the main menu (the log's "Game state 16 -> 8"), the logo played
#              to its end;
#   menu-skip  the same with a key pressed while the logo shows;
#   files      the file calls (stat family, open, directory listings) of a
#              headless start to the main menu, counted with strace -f.
# Prints the median, the best and the mean of the runs and the core count.
# Usage: bench/startup_xvfb.sh [build folder] [runs] [first|menu|menu-skip|files]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
mode=${3:-first}
game="$build/game"
[ -x "$game/Risewell" ] || { echo "build the program first: ./scripts/build" >&2; exit 1; }
cores=$(nproc)
if [ "$mode" = files ]; then
  command -v strace >/dev/null || { echo "files needs strace" >&2; exit 1; }
  trace=$(mktemp)
  trap 'rm -f "$trace"' EXIT
  ( cd "$game" && rm -f Risewell.lock &&
    QEL_BACKEND=headless QEL_FIXED_DT=0.02 QEL_MAX_FRAMES=1200 \
      strace -f -s 120 -e trace=%file,%desc,getdents64 -o "$trace" ./Risewell >/dev/null 2>&1 ) || true
  # Up to the row that enters the main menu, as the log file receives it.
  end=$(grep -n "Game state 16 -&gt; 8" "$trace" | head -1 | cut -d: -f1)
  [ -n "$end" ] || { echo "the program ended before the main menu" >&2; exit 1; }
  head -n "$end" "$trace" | awk -v cores="$cores" '
    / (newfstatat|statx|stat|lstat|fstat|fstatat64)\(/ { stat++ }
    / (openat|open)\(/ { open++ }
    / getdents64\(/ { dents++ }
    END { printf "headless start to the main menu (%d cores): %d stat-family, %d open, %d listings, %d in all\n",
                 cores, stat, open, dents, stat + open + dents }'
  exit 0
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# Space taps every fifth frame (the logo takes one press a frame).
for f in $(seq 5 5 400); do echo "$f key tap SPACE"; done > "$script"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  cd "$1"; runs=$2; mode=$3; script=$4; cores=$5; times=()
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
    times+=($(( (t1 - t0) / 1000000 )))
  done
  printf "%s\n" "${times[@]}" | sort -n | awk -v mode="$mode" -v runs="$runs" -v cores="$cores" \
    "{ t[NR] = \$1; sum += \$1 }
     END { printf \"real backend under Xvfb, %s (%d cores): %d runs, median %d ms, best %d ms, mean %d ms\n\",
                  mode, cores, runs, t[int((NR + 1) / 2)], t[1], sum / NR }"
' _ "$game" "$runs" "$mode" "$script" "$cores"

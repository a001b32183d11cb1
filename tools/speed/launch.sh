#!/usr/bin/env bash
# Launches the real game in a 720 x 1280 window on the software renderer, under a virtual X display, from a fresh data
# folder, RUNS times, and prints for each the milliseconds from starting the process to the game scene's first frame.
# That is the frame after the longest one of the first two seconds: the one that builds the game scene.
#   tools/speed/launch.sh [RUNS]   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/setup.sh
install_packages xvfb
BUILD=${BUILD:-$PWD/build}
RUNS=${1:-10}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A 720 x 1280 window is the largest that fits nine tenths of this screen's height.
Xvfb :57 -screen 0 1440x1430x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

for run in $(seq "$RUNS"); do
    rm -rf "$work/data"
    LAUNCH_NS=$(date +%s%N) DISPLAY=:57 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        LD_PRELOAD="$BUILD/tools/libpresent_clock.so" timeout -s INT 2 "$BUILD/pellwick" --data-dir "$work/data" \
        2>"$work/presents" || true
    awk -v run="$run" '$1 == "present" && $2 < 2000 {
            if ($2 - last > longest) { longest = $2 - last; first = $2 }
            last = $2
        }
        END { printf "run %d: first playable frame at %.0f ms\n", run, first }' "$work/presents"
done

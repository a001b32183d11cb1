#!/usr/bin/env bash
# Runs a late game for an hour of its time without drawing, and prints how many times faster than real time it ran,
# with the launch left out.   tools/speed/late_run.sh [HOURS]   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/late_game.sh
BUILD=${BUILD:-$PWD/build}
SECONDS_PLAYED=$((${1:-1} * 3600))

# milliseconds_to_play LINE...: the wall-clock milliseconds a fresh late game takes to start and then play the lines.
milliseconds_to_play() {
    local start
    start=$(date +%s%N)
    { late_game && echo start && printf '%s\n' "$@"; } | "$BUILD/playtest" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
}

launch=$(milliseconds_to_play)
played=$(milliseconds_to_play "wait $SECONDS_PLAYED")
awk -v s="$SECONDS_PLAYED" -v ms=$((played - launch)) \
    'BEGIN { printf "%d s of a late game in %.1f s: %.0f times real time\n", s, ms / 1000, s * 1000 / ms }'

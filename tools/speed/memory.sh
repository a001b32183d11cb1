#!/usr/bin/env bash
# Prints the resident memory of one playtest process as it plays every contact sheet script in turn, each from a
# fresh late game as the sheets play them, so that the town starts each script in the morning; then that of a late
# game on the main screen after each of HOURS hours of its time, drawn once an hour, in the same process.
#   tools/speed/memory.sh [HOURS]   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/late_game.sh
BUILD=${BUILD:-$PWD/build}
HOURS=${1:-24}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# late_lines SCRIPT: the script's lines for a late game, leaving the game running.
late_lines() {
    late_game
    awk '/^new:/ { next } { sub(/^late: /, ""); print } $1 == "quit" || $1 == "kill" { running = 0 }
        $1 == "start" { running = 1 } END { if (!running) print "start" }' "$1"
}

# settle: waits for the game to carry out every line sent so far.
settle() {
    local line
    echo "get introActive" >&"${PLAYTEST[1]}"
    while read -r line <&"${PLAYTEST[0]}"; do [[ $line == introActive:* ]] && break; done
}

# resident LABEL: prints the process's resident memory once every line sent so far is carried out.
resident() {
    settle
    echo "$1: $(awk '/VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$playtest/status")"
}

# afresh: quits the game and empties its data folder.
afresh() {
    echo quit >&"${PLAYTEST[1]}"
    settle
    rm -rf "${work:?}/data"
}

coproc PLAYTEST { cd "$work" && exec "$BUILD/playtest" --data-dir "$work/data"; }
playtest=$PLAYTEST_PID
for script in tools/screens/*.play; do
    late_lines "$script" >&"${PLAYTEST[1]}"
    resident "after $(basename "$script" .play)"
    afresh
done

{ late_game && echo start && echo "shot main.png"; } >&"${PLAYTEST[1]}"
resident "main screen, just started"
for hour in $(seq "$HOURS"); do
    printf 'wait 3600\nshot main.png\n' >&"${PLAYTEST[1]}"
    resident "after $hour hours more"
done
echo quit >&"${PLAYTEST[1]}"
exec {PLAYTEST[1]}>&-
wait "$playtest"

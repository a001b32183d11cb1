#!/usr/bin/env bash
# Prints the resident memory of a late game after each contact sheet script has visited its screens, each in a fresh
# game as the sheets play them, and then of one late game after each of 24 hours of its time on the main screen, drawn once an hour.
#   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/late_game.sh
BUILD=${BUILD:-$PWD/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# late_lines SCRIPT: the script's lines for a late game, leaving the game running.
late_lines() {
    late_game
    awk '/^new:/ { next } { sub(/^late: /, ""); print } $1 == "quit" || $1 == "kill" { running = 0 }
        $1 == "start" { running = 1 } END { if (!running) print "start" }' "$1"
}

# resident LABEL: waits for the game to carry out every line sent so far, then prints its resident memory.
resident() {
    local line
    echo "get introActive" >&"${PLAYTEST[1]}"
    while read -r line <&"${PLAYTEST[0]}"; do [[ $line == introActive:* ]] && break; done
    echo "$1: $(awk '/VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$playtest/status")"
}

finish() {
    echo quit >&"${PLAYTEST[1]}"
    exec {PLAYTEST[1]}>&-
    wait "$playtest"
}

for script in tools/screens/*.play; do
    rm -rf "${work:?}"/*
    coproc PLAYTEST { cd "$work" && exec "$BUILD/playtest"; }
    playtest=$PLAYTEST_PID
    late_lines "$script" >&"${PLAYTEST[1]}"
    resident "after $(basename "$script" .play)"
    finish
done

coproc PLAYTEST { cd "$work" && exec "$BUILD/playtest"; }
playtest=$PLAYTEST_PID
{ late_game && echo start && echo "shot main.png"; } >&"${PLAYTEST[1]}"
resident "main screen, just started"
for hour in $(seq 24); do
    printf 'wait 3600\nshot main.png\n' >&"${PLAYTEST[1]}"
    resident "after $hour hours more"
done
finish

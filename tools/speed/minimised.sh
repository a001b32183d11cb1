#!/usr/bin/env bash
# Opens the real game in a window under a virtual X display with a window manager, minimises it, and prints the share
# of a core that it then uses over SECONDS.   tools/speed/minimised.sh [SECONDS]   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/setup.sh
# Minimising takes a window manager.
install_packages xvfb xdotool x11-utils openbox
BUILD=${BUILD:-$PWD/build}
SPAN=${1:-30}
work=$(mktemp -d)
export DISPLAY=:58
Xvfb "$DISPLAY" -screen 0 1440x1430x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
openbox >/dev/null 2>&1 &
manager=$!
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$BUILD/pellwick" --data-dir "$work/data" &
game=$!
trap 'kill "$game" "$manager" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 3

# busy: the game's user and system time so far, in clock ticks.
busy() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
share() {
    local before after
    before=$(busy)
    sleep "$SPAN"
    after=$(busy)
    awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v span="$SPAN" \
        'BEGIN { printf "%.2f %% of a core", 100 * ticks / hz / span }'
}

echo "shown: $(share)"
xdotool search --sync --name Pellwick windowminimize
sleep 1
echo "minimised ($(xprop -id "$(xdotool search --name Pellwick | head -1)" WM_STATE | grep -o 'Iconic\|Normal')): $(share)"

#!/usr/bin/env bash
# Launches the real game in a 720 x 1280 window on the software renderer, under a virtual X display, and prints the
# milliseconds from starting the process to presenting the game scene's first frame, which the game marks when asked:
# cold, from a fresh data folder, and warm, from the folder that the cold launch left. Beside each, in turn, the floor:
# a bare SDL window of the same size, from starting the process to presenting its first frame. Ends with the medians
# of RUNS rounds and their ratios.   tools/speed/launch.sh [RUNS]   (BUILD names the build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/setup.sh
install_packages xvfb
BUILD=${BUILD:-$PWD/build}
RUNS=${1:-10}
work=$(mktemp -d)
export DISPLAY=:57
# A 720 x 1280 window is the largest that fits nine tenths of this screen's height.
Xvfb "$DISPLAY" -screen 0 1440x1430x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# presented MARK COMMAND...: starts the command, closes it once MARK is on its standard error (at once when MARK is
# empty) and prints the milliseconds from its start to the last frame presented before that.
presented() {
    local mark=$1 program
    shift
    rm -f "$work/presents"
    LAUNCH_NS=$(date +%s%N) LD_PRELOAD="$BUILD/tools/libpresent_clock.so" PELLWICK_MARK_SCENES=1 \
        SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$@" 2>"$work/presents" &
    program=$!
    for _ in $(seq 500); do
        grep -qsx -- "${mark:-present .*}" "$work/presents" && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.02
    done
    kill -TERM "$program" 2>/dev/null || true
    wait "$program" || true
    awk -v mark="$mark" '$1 == "present" { last = $2; if (mark == "") exit } $0 == mark { exit }
        END { if (last == "") exit 1; printf "%.0f\n", last }' "$work/presents" ||
        { echo "$1 presented no frame:" && cat "$work/presents" && return 1; } >&2
}

game() { presented "scene 1 drawn" "$BUILD/pellwick" --data-dir "$work/data"; }
floor() { presented "" "$BUILD/bare_window"; }

for run in $(seq "$RUNS"); do
    rm -rf "$work/data"
    bare=$(floor)
    cold=$(game)
    bare2=$(floor)
    warm=$(game)
    echo "run $run: cold $cold ms, floor $bare ms; warm $warm ms, floor $bare2 ms" | tee -a "$work/runs"
done
awk '{ sub(/:/, ""); cold[NR] = $4; floor[2 * NR - 1] = $7; warm[NR] = $10; floor[2 * NR] = $13 }
    function median(list, n,    i, j, t) {
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && list[j - 1] > list[j]; --j) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
        return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
    }
    END {
        f = median(floor, 2 * NR); c = median(cold, NR); w = median(warm, NR)
        printf "medians of %d: cold %.0f ms, warm %.0f ms, floor %.0f ms; ratios %.2f and %.2f\n", NR, c, w, f, c / f, w / f
    }' "$work/runs"

#!/usr/bin/env bash
# Plays a late game in the real window, 720 x 1280 on the software renderer under a virtual X display, clicking as a
# player would: each tab of the main panel, each panel of the bottom bar, the town map at both ends and every building
# on it; then HOURS hours of its time on the main screen, its clocks sped up. Prints the game's resident memory after
# each, beside that of a bare SDL window of the same size on the same display, and the most of each.
#   tools/speed/memory.sh [HOURS]   (BUILD names the build folder, DISPLAY_NUMBER the virtual display for runs side
#   by side)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/setup.sh
source tools/late_game.sh
install_packages xvfb xdotool libfaketime
BUILD=${BUILD:-$PWD/build}
HOURS=${1:-24}
# How many times faster than real time the day is played; the game keeps pace with far more on this renderer.
DAY_PACE=${DAY_PACE:-240}
work=$(mktemp -d)
export DISPLAY=:${DISPLAY_NUMBER:-59}
Xvfb "$DISPLAY" -screen 0 1440x1430x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$bare" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
game='' bare=''
sleep 1

# The playtest tool's clocks start here; the real game's, set to the same, finds the late game as the tool does.
START="2026-03-02 10:00:00"
CLOCKS=$(dpkg -L libfaketime | grep -m1 "/libfaketimeMT.so")

# tree LINE...: every node shown once a fresh late game has played the lines, as the playtest tool prints it.
tree() {
    { late_game && echo start && echo "wait 1" && printf '%s\n' "$@" "wait 1" tree quit; } | "$BUILD/playtest"
}

# centre NAME: where, in the window, the middle of the shown node NAME lies in the tree on standard input.
centre() {
    awk -v name="$1" '$1 ~ "/" name "$" { gsub(/[][]/, ""); printf "%d %d\n", 360 + ($2 + $4) / 2, 640 - ($3 + $5) / 2; exit }'
}

# under PARENT PREFIX: the names of the shown nodes right under PARENT that begin with PREFIX, in the tree on
# standard input.
under() { awk -v path="/$1/$2[A-Za-z]*$" '$1 ~ path { sub(/.*\//, "", $1); print $1 }'; }

# resident PID: its resident memory in MB.
resident() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# note LABEL: prints both processes' resident memory.
note() {
    sleep 1.5
    echo "$1: $(resident "$game") MB, floor $(resident "$bare") MB" | tee -a "$work/notes"
}

# click X Y: a press of a tenth of a second at that point of the game's window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1
    sleep 1
}
# tap NAME PLAN: clicks the middle of the node NAME, where the plan's tree of that name has it.
tap() {
    local x y
    read -r x y < <(centre "$1" <"$work/$2")
    click "$x" "$y"
}
back() { xdotool key Escape && sleep 0.7; }

# drag DX: drags the town map sideways by DX pixels, slowly enough that it does not fling, as `drag` in the plan.
drag() {
    local step
    xdotool mousemove --window "$window" $((360 - $1 / 2)) 540 mousedown 1
    for step in $(seq 10); do
        xdotool mousemove --window "$window" $((360 - $1 / 2 + $1 * step / 10)) 540
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 1
}
# plan_drags DX: the playtest lines for two such drags, which bring the map to one end.
plan_drags() { for _ in 1 2; do printf 'drag %d 100 %d 100 0.5\nwait 0.5\n' $((-$1 / 2)) $(($1 / 2)); done; }

# The plan: where everything lies, from the playtest tool.
tree >"$work/main"
tabs=$(under mainMenu tab_ <"$work/main")
panels=$(under bottomBar btn_ <"$work/main")
mapfile -t to_left < <(plan_drags 680)
mapfile -t to_right < <(plan_drags -680)
tree "tap tab_town" >"$work/middle"
tree "tap tab_town" "${to_left[@]}" >"$work/left"
tree "tap tab_town" "${to_right[@]}" >"$work/right"
tree "tap tab_town" "tap map_park" "wait 0.5" >"$work/door"
tree "tap tab_town" "tap map_park" "wait 0.5" "tap enterMenu/btn_yes" "wait 0.5" >"$work/welcome"

rm -rf "$work/data"
late_game | "$BUILD/playtest" --data-dir "$work/data"
SDL_RENDER_DRIVER=software "$BUILD/bare_window" 100000 2>/dev/null &
bare=$!
xdotool search --sync --name "Bare window" windowmove 720 0
echo "@$START" >"$work/clock"
launched=$(date +%s)
LD_PRELOAD=$CLOCKS FAKETIME_TIMESTAMP_FILE="$work/clock" FAKETIME_CACHE_DURATION=1 PELLWICK_MARK_SCENES=1 \
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$BUILD/pellwick" --data-dir "$work/data" 2>"$work/game.err" &
game=$!
until grep -qs "scene 1 drawn" "$work/game.err"; do sleep 0.1; done
window=$(xdotool search --name Pellwick | head -1)
xdotool windowmove "$window" 0 0
note "main screen, just started"

for tab in $tabs; do
    [[ $tab == tab_town ]] && continue
    tap "$tab" main
    note "$tab"
    back
done
for panel in $panels; do
    tap "$panel" main
    note "$panel"
    back
done

# visit VIEW: each building that lies nearest the middle of the map in this view, through its door and welcome.
visit() {
    local building nearest x y
    for building in $(under main map_ <"$work/$1"); do
        nearest=$(for view in left middle right; do
            awk -v view=$view -v name="$building" '$1 ~ "/" name "$" {
                x = ($2 + $4) / 2; print (x < 0 ? -x : x), view; exit }' "$work/$view"
        done | sort -n | head -1 | cut -d' ' -f2)
        read -r x y < <(centre "$building" <"$work/$1")
        [[ $nearest == "$1" ]] && ((x > 0 && x < 720)) || continue
        click "$x" "$y"
        tap enterMenu/box/btn_yes door
        tap townCartoon/image_dialogArea/btn_skip welcome
        note "$building"
        back
    done
}
tap tab_town main
note "town map"
visit middle
drag 680 && drag 680
note "town map, west end"
visit left
drag -680 && drag -680 && drag -680 && drag -680
note "town map, east end"
visit right
back

# The day: from what the game's clocks show now, or a second on, they go DAY_PACE times as fast.
ahead=$(($(date +%s) - launched + 1))
echo "@$(date -u -d "$START UTC + $ahead seconds" '+%F %T') x$DAY_PACE" >"$work/clock"
for hour in $(seq "$HOURS"); do
    sleep "$(awk -v pace="$DAY_PACE" 'BEGIN { print 3600 / pace }')"
    note "after $hour hours more"
done
awk '{ game = $(NF - 4) + 0; bare = $(NF - 1) + 0; if (game > most) most = game; if (bare > floor) floor = bare }
    END { printf "most: %.1f MB, floor %.1f MB; ratio %.2f\n", most, floor, most / floor }' "$work/notes"

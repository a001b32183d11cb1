#!/usr/bin/env bash
# Plays a late game in the real window, 720 x 1280 on the software renderer under a virtual X display, clicking as a
# player would: each tab of the main panel, each panel of the bottom bar, the town map at both ends and every building
# on it with its mini-game; then HOURS hours of its time on the main screen, its clocks sped up. Prints the game's
# resident memory after each, beside that of a bare SDL window of the same size on the same display, and the most of
# each.
#   tools/speed/memory.sh [HOURS]   (BUILD names the build folder, DISPLAY_NUMBER the virtual display for runs side
#   by side)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/setup.sh
source tools/late_game.sh
install_packages xvfb xdotool libfaketime imagemagick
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

# tree LINE...: every node shown once a fresh late game has played the lines, as the playtest tool prints it, with the
# seed SEED or 1.
tree() {
    { late_game && echo start && echo "wait 1" && printf '%s\n' "$@" "wait 1" tree quit; } |
        "$BUILD/playtest" --seed "${SEED:-1}"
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

# pixel_is NODE PLAN DX TEST: whether the pixel DX to the right of the middle of NODE, where PLAN has it, passes the
# awk TEST on its r, g and b.
pixel_is() {
    local x y
    read -r x y < <(centre "$1" <"$work/$2")
    import -window "$window" -crop "1x1+$((x + $3))+$y" txt:- |
        awk -F'[(),]' "END { r = \$(NF - 3); g = \$(NF - 2); b = \$(NF - 1); exit !($4) }"
}

# story_shows: whether the town's story viewer shows, by the green of its next button, which nothing else there has,
# beside the arrow in its middle.
story_shows() { pixel_is townCartoon/image_dialogArea/btn_next welcome -40 'g > 150 && r < 120'; }
# asleep: whether the town sleeps, by the gold of the button that wakes it for mana, beside its words.
asleep() { pixel_is btn_wakeUpWithMana asleep 130 'r > 200 && g > 150 && b < 120'; }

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
tree quit "set townCurrentTime int 22" start "wait 1" "tap tab_town" >"$work/asleep"
# A park with its entry story showing, which is drawn at random: the first run of the tool that draws one.
for seed in $(seq 50); do
    SEED=$seed tree "tap tab_town" "tap map_park" "wait 0.5" "tap enterMenu/btn_yes" "wait 0.5" >"$work/welcome"
    grep -q "/townCartoon/image_dialogArea/btn_next " "$work/welcome" && break
done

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
    # The house stands in the town, and the back key leaves it for the town's map.
    tree "tap $panel" "wait 1" "key back" "wait 1" >"$work/after"
    if grep -q "/btn_goSceneMain " "$work/after"; then tap btn_goSceneMain after; fi
done

# The mini-games, by the building that has them: the buttons that start one, in turn. The parking lot's driving is
# left out, since a building opens once a day.
declare -A GAMES=(
    [map_theater]="btn_showMovie"
    [map_Aquarium]="btn_openAquarium"
    [map_martialGym]="btn_training martialTest/btn_gameStart"
    [map_park]="btn_startRunning RunningGame/btn_gameStart"
    [map_River]="River/btn_PlayFishing fishingGame/btn_PlayFishing btn_Cast"
    [map_ParkingLot]="btn_parking"
    [map_pcCafe]="btn_miniGame1 btn_start"
    [map_Ssah]="btn_gamePlay"
)

# play BUILDING VIEW: in the open building, presses the buttons of its mini-game where the plan has them, and leaves
# the game, and so the building, with the back key.
play() {
    local step lines
    mapfile -t lines < <(
        echo "tap tab_town"
        [[ $2 == left ]] && plan_drags 680
        [[ $2 == right ]] && plan_drags -680
        printf '%s\n' "tap $1" "wait 0.5" "tap enterMenu/btn_yes" "wait 0.5" \
            "if shown townCartoon/btn_skip tap townCartoon/btn_skip"
    )
    for step in ${GAMES[$1]}; do
        tree "${lines[@]}" >"$work/game"
        tap "$step" game
        lines+=("tap $step" "wait 0.5")
    done
    note "$1, its game"
    back
}

# visit VIEW: each building that lies nearest the middle of the map in this view, through its door and welcome.
visit() {
    local building nearest x y
    for building in $(under main map_ <"$work/$1"); do
        nearest=$(for view in left middle right; do
            awk -v view=$view -v name="$building" '$1 ~ "/" name "$" {
                gsub(/[][]/, ""); x = ($2 + $4) / 2; print (x < 0 ? -x : x), view; exit }' "$work/$view"
        done | sort -n | head -1 | cut -d' ' -f2)
        read -r x y < <(centre "$building" <"$work/$1")
        [[ $nearest == "$1" ]] && ((x > 0 && x < 720)) || continue
        click "$x" "$y"
        # The house opens at once, with neither a door nor a story.
        if [[ $building != map_house ]]; then
            tap enterMenu/box/btn_yes door
            if story_shows; then tap townCartoon/image_dialogArea/btn_skip welcome; fi
        fi
        note "$building"
        if [[ -v GAMES[$building] ]]; then play "$building" "$1"; else back; fi
        # Each building takes two of the town's hours: at ten at night it sleeps, until it is woken for mana.
        if asleep; then tap btn_wakeUpWithMana asleep; fi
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

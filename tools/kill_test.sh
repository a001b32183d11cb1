#!/usr/bin/env bash
# Cuts the power of the game again and again while it plays and trades, and checks after each cut that the save still
# loads and holds no half-written change and no half of a trade.
#   tools/kill_test.sh [CUTS] [BUILD_FOLDER]
# Each cut falls at a random moment of a long run of the playtest tool's monkey, which plays on from the last cut in a
# late game with much left to buy: it taps, levels, draws dolls, gives to the donation hall, buys outfits and dance
# skins, spends stat points, visits the town and plays its games, quits and comes back. With the first of every ten,
# another cut falls on the real game idling on SDL's dummy drivers, with this machine's clocks.
# After each cut the save must open undamaged and hold
# - sound currencies;
# - the house's stat points adding up: the ten to start with and those of the items held and the donations, against
#   those unspent and spent;
# - the donation hall's points, at least those of the rows given;
# - the outfit worn, each dance skin in use and the group dance in use, only when bought;
# - one whole save: the milliseconds of the last save's time are those of the clock's bearings that every flush writes;
# - its away time whole: "endTime" and "unpaidAwayTime" change together, so the away time owed grows by no more than
#   the clock has moved, and in the idle game, where nobody collects it, never falls.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/late_game.sh
cuts=${1:-200}
build=${2:-build}
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT

# playtest GAME [OPTION...]: the playtest tool in the data folder of the game, monkey or idle.
playtest() {
    local game=$1
    shift
    nice "$build/playtest" --data-dir "$folders/$game" "$@"
}
seconds_of() { date -u -d "${1//\//-}" +%s; }
# value KEY DEFAULT: from the last save read; a key not written yet holds the game's default.
value() { local v=${key[$1]}; echo "${v/none/$2}"; }
fail() {
    echo "kill test: $*" >&2
    exit 1
}

keys=(cash mana goldmana extraPoint tabBuffPoint secondsBuffPoint rewardBuffPoint donatePoint selectCloth
    CheckItBuyGroupDance CheckItApplyGroupDance endTime endTimeMilliseconds clockSteady unpaidAwayTime)
for i in $(seq 0 38); do keys+=("beggarItemCount$i"); done
for i in $(seq 0 10); do keys+=("donateLevel$i"); done
for i in $(seq 0 9); do keys+=("clothState$i"); done
for i in $(seq 0 4); do keys+=("dollArr$i"); done
for name in "${DANCERS[@]}"; do keys+=("${name}1" "${name}2" "${name}UsedDance"); done
donate_points=(10 15 20 25 30 35 40 45 50 55 60)

declare -A key=() last_unpaid=() last_end=()

# check_save GAME WHEN: reads the save of the game, monkey or idle, and checks it after the cut named.
check_save() {
    local game=$1 when=$2 save name i n used
    save=$(printf 'get %s\n' "${keys[@]}" | playtest "$game") || fail "$when: the save does not open: $save"
    ! compgen -G "$folders/$game/save.db.damaged*" >/dev/null || fail "$when: the save was damaged and set aside"
    key=()
    while IFS=': ' read -r name i; do key[$name]=$i; done <<<"$save"

    awk -v c="$(value cash 0)" 'BEGIN { exit !(c + 0 == c && c >= 0 && c <= 1.7976931348623157e308) }' ||
        fail "$when: cash is ${key[cash]}"
    (($(value mana 0) >= 0 && $(value goldmana 0) >= 0)) || fail "$when: mana ${key[mana]}, gold mana ${key[goldmana]}"

    local earned=$((10 + $(value donatePoint 0))) given=0
    for i in $(seq 0 38); do
        n=$(value "beggarItemCount$i" 0)
        earned=$((earned + n * (n + 1) / 2))
    done
    local points=$(($(value extraPoint 10) + $(value tabBuffPoint 0) + $(value secondsBuffPoint 0) +
        $(value rewardBuffPoint 0)))
    ((points == earned)) || fail "$when: the stat points are $points of $earned"
    for i in "${!donate_points[@]}"; do given=$((given + donate_points[i] * $(value "donateLevel$i" 0))); done
    (($(value donatePoint 0) >= given)) ||
        fail "$when: the donation hall has ${key[donatePoint]} points for rows worth $given"

    i=$(value selectCloth -1)
    ((i < 0)) || (($(value "clothState$i" 0) == 1)) || fail "$when: outfit $i is worn and not bought"
    for name in "${DANCERS[@]}"; do
        used=$(value "${name}UsedDance" 0)
        ((used == 0)) || [[ $(value "$name$used" false) == true ]] || fail "$when: $name dances skin $used, not bought"
    done
    [[ $(value CheckItApplyGroupDance false) == false || $(value CheckItBuyGroupDance false) == true ]] ||
        fail "$when: the group dance is on and not bought"

    # Only a whole save flushes; before the first, the store holds what was set, and no bearings.
    local end
    end=$(value endTimeMilliseconds $(($(seconds_of "${key[endTime]}") * 1000)))
    [[ ${key[clockSteady]} == none ]] ||
        awk -v e="$end" -v s="${key[clockSteady]}" 'BEGIN { exit !(s >= e && s - e < 1000) }' ||
        fail "$when: the last save's time is $end ms, and the flush's ${key[clockSteady]} ms"

    # The away time is counted to the millisecond.
    local idle=0
    [[ $game == monkey ]] || idle=1
    awk -v u="$(value unpaidAwayTime 0)" -v was="${last_unpaid[$game]}" -v e="$end" -v was_e="${last_end[$game]}" \
        -v idle=$idle 'BEGIN { exit !(u <= was + (e - was_e) / 1000 + 0.001 && (!idle || u >= was)) }' ||
        fail "$when: $(value unpaidAwayTime 0) s of away time are owed, after ${last_unpaid[$game]} s and" \
            "$(((end - last_end[$game]) / 1000)) s on the clock"
    last_unpaid[$game]=$(value unpaidAwayTime 0)
    last_end[$game]=$end
}

# The monkey's game: late, with dolls to draw, items to collect, rows to give, outfits and skins to buy; last played
# a day before the playtest tool's clocks begin. The game's own load brings the rest into its bounds, and quitting
# saves it whole.
{
    late_game
    for i in $(seq 0 38); do echo "set beggarItemCount$i int 5"; done
    for i in $(seq 0 4); do echo "set dollArr$i int 40"; done
    for i in $(seq 5 10); do echo "set donateLevel$i int 0"; done
    echo "set donatePoint int 100"
    for i in $(seq 5 9); do echo "set clothState$i int 0"; done
    for name in "${DANCERS[@]:0:9}"; do echo "set ${name}2 bool false"; done
    echo "set CheckItBuyGroupDance bool false"
    echo "set endTime string 2026/03/01 10:00:00"
    printf 'start\nquit\n'
} | playtest monkey >/dev/null
last_unpaid[monkey]=0
last_end[monkey]=$(($(seconds_of "2026/03/01 10:00:00") * 1000))
check_save monkey "the monkey's first game"

# What the monkey has traded: items collected, dolls drawn, donation rows given, outfits bought and stat points spent.
total() {
    local sum=0 name
    for name in "$@"; do sum=$((sum + $(value "$name" 0))); done
    echo $sum
}
tally() {
    echo "$(total beggarItemCount{0..38}) $(total dollArr{0..4}) $(total donateLevel{0..10})" \
        "$(total clothState{0..9}) $(total tabBuffPoint secondsBuffPoint rewardBuffPoint)"
}
read -r items dolls rows outfits spent <<<"$(tally)"

# The idle game: a late game, last played a day ago.
seeded_end=$(date -u -d '1 day ago' '+%Y/%m/%d %H:%M:%S')
playtest idle <<EOF
set introActive bool true
set cash double 1e30
set mana int 500
set albaLevel0 int 120
set beggarItemCount12 int 3
set extraPoint int 16
set endTime string $seeded_end
EOF
last_unpaid[idle]=0
last_end[idle]=$(($(seconds_of "$seeded_end") * 1000))

# cut GAME MOST_SECONDS COMMAND...: runs the game and cuts its power within that many seconds.
cut() {
    local game=$1 most=$2 status=0
    shift 2
    "$@" >"$folders/$game.txt" 2>&1 &
    local running=$!
    sleep "$((RANDOM % most)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || status=$?
    ((status == 128 + 9)) || fail "cut $cuts_made: the $game game ended by itself: $(tail -c 3000 "$folders/$game.txt")"
}

printf 'start\nmonkey 1000000\n' >"$folders/monkey.play"
idle_cuts=0
for ((cuts_made = 1; cuts_made <= cuts; ++cuts_made)); do
    if ((cuts_made % 10 == 1)); then
        cut idle 8 env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy nice "$build/pellwick" --data-dir "$folders/idle"
        check_save idle "cut $cuts_made of the idle game"
        idle_cuts=$((idle_cuts + 1))
    fi
    cut monkey 5 nice "$build/playtest" --data-dir "$folders/monkey" --seed $((RANDOM * 32768 + RANDOM)) \
        "$folders/monkey.play"
    check_save monkey "cut $cuts_made of the monkey"
done
read -r items_now dolls_now rows_now outfits_now spent_now <<<"$(tally)"

# And the game that comes back after the last cut plays on with every invariant whole.
playtest idle <<<"start
monkey 200
quit" >/dev/null || fail "the idle game does not play on after the last cut"
echo "kill test: $cuts cuts of the monkey and $idle_cuts of the idle game, every save loaded and whole; the monkey" \
    "collected $((items_now - items)) items, drew $((dolls_now - dolls)) dolls, gave $((rows_now - rows)) donations," \
    "bought $((outfits_now - outfits)) outfits and spent $((spent_now - spent)) stat points"

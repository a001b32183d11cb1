#!/usr/bin/env bash
# Cuts the power of the real game again and again while it plays, and checks after each cut that the save still loads
# and holds no half-written change.
#   tools/kill_test.sh [CUTS] [BUILD_FOLDER]
# The game plays a late game by itself, on SDL's dummy drivers, for a random moment of up to eight seconds each time.
# After each cut the save must open, hold sound currencies and stat points, and keep its away time whole: "endTime"
# and "unpaidAwayTime" change together, so the away time that is owed never falls and grows by no more than the clock
# has moved.
set -euo pipefail
cd "$(dirname "$0")/.."
cuts=${1:-200}
build=${2:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

playtest() { "$build/playtest" --data-dir "$data"; }
# value KEY DEFAULT: from the last save read; a key not written yet holds the game's default.
value() { local v=${key[$1]}; echo "${v/none/$2}"; }
seconds_of() { date -u -d "${1//\//-}" +%s; }

# The house's points: the ten to start with, those of the items held and the donations', against those unspent and spent.
item_keys=$(for i in $(seq 0 38); do echo "get beggarItemCount$i"; done)
read_save() {
    playtest <<<"get cash
get mana
get goldmana
get extraPoint
get tabBuffPoint
get secondsBuffPoint
get rewardBuffPoint
get donatePoint
get endTime
get unpaidAwayTime
$item_keys"
}

# A late game, last played a day ago.
seeded_end=$(date -u -d '1 day ago' '+%Y/%m/%d %H:%M:%S')
playtest <<EOF
set introActive bool true
set cash double 1e30
set mana int 500
set albaLevel0 int 120
set beggarItemCount12 int 3
set extraPoint int 16
set endTime string $seeded_end
EOF

fail() {
    echo "kill test: cut $cut: $*" >&2
    exit 1
}

since=$(seconds_of "$seeded_end")
last_unpaid=0
for ((cut = 1; cut <= cuts; ++cut)); do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/pellwick" --data-dir "$data" >"$data/out.txt" 2>&1 &
    game=$!
    sleep "$((RANDOM % 8)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$data/out.txt")"
    kill -KILL "$game"
    { wait "$game"; } 2>/dev/null || true

    save=$(read_save) || fail "the save does not open: $save"
    declare -A key=()
    while IFS=': ' read -r name value; do key[$name]=$value; done <<<"$save"
    awk -v c="$(value cash 0)" 'BEGIN { exit !(c + 0 == c && c >= 0) }' || fail "cash is ${key[cash]}"
    (($(value mana 0) >= 0 && $(value goldmana 0) >= 0)) || fail "mana ${key[mana]}, gold mana ${key[goldmana]}"

    earned=$((10 + $(value donatePoint 0)))
    for i in $(seq 0 38); do
        n=$(value "beggarItemCount$i" 0)
        earned=$((earned + n * (n + 1) / 2))
    done
    points=$(($(value extraPoint 10) + $(value tabBuffPoint 0) + $(value secondsBuffPoint 0) + $(value rewardBuffPoint 0)))
    ((points == earned)) || fail "the stat points are $points of $earned"

    end=$(seconds_of "${key[endTime]}")
    unpaid=$(value unpaidAwayTime 0)
    unpaid=${unpaid%.*}
    ((unpaid >= last_unpaid)) || fail "the away time owed fell from $last_unpaid to $unpaid"
    # The away time is counted to the millisecond; "endTime" and the count shown here are whole seconds.
    ((unpaid <= end - since)) || fail "$unpaid s are owed for $((end - since)) s away"
    last_unpaid=$unpaid
done

# And the game that comes back after the last cut plays on with every invariant whole.
playtest <<<"start
monkey 200
quit" >/dev/null || fail "the game does not play on after the last cut"
echo "kill test: $cuts cuts, every save loaded and whole; away time owed $last_unpaid s"

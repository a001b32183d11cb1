#!/usr/bin/env bash
# Takes a screenshot of every screen and popup with the scripts in tools/screens, in a new and in a late game, in each
# language, and tiles each language's and stage's screenshots into one contact sheet with a numbered index beside it.
#   tools/contact_sheets.sh OUT_DIR [LANGUAGE...] [--stage new|late] [--script NAME]
# Writes OUT_DIR/LANGUAGE-STAGE.png and .png.txt, and keeps the screenshots in OUT_DIR/LANGUAGE-STAGE/SCRIPT/. A script
# that fails is named with its line, and the command exits 1 once every sheet is made. BUILD names the build folder.
set -uo pipefail
cd "$(dirname "$0")/.."
SCREENS=$PWD/tools/screens
BUILD=${BUILD:-$PWD/build}
PLAYTEST=$BUILD/playtest
TILES=$BUILD/tiles

usage() {
    echo "usage: tools/contact_sheets.sh OUT_DIR [LANGUAGE...] [--stage new|late] [--script NAME]" >&2
    exit 2
}

# The store of a late game: rich, every level high, and everything bought, owned, opened and collected.
late_game() {
    local i kind name
    echo "set introActive bool true"
    echo "set cash double 9.99999999e47"
    echo "set mana int 99999"
    echo "set goldmana int 9999"
    echo "set beggarLevel int 300"
    echo "set extraPoint int 999"
    echo "set cashPerTabLevel int 480"
    echo "set cashPerSecondsLevel int 480"
    for i in 0 1; do echo "set skillLevel$i int 20"; done
    for i in $(seq 0 17); do echo "set albaLevel$i int 2500"; done
    for kind in 0 1 2; do for i in $(seq 0 19); do echo "set wealthState${kind}_$i int 1"; done; done
    for i in $(seq 0 9); do echo "set wealthState3_$i int 1"; done
    for i in $(seq 0 9); do echo "set wealthCompanyState$i int 1"; done
    for i in $(seq 0 99); do echo "set countryState$i int 1"; done
    echo "set totalTax double 9.99999999e40"
    for i in $(seq 0 4); do echo "set dollArr$i int 100"; done
    for name in alba backsu boxing children chwijunseng daddy dancegasu girlstudent gosisengg land model mom \
        officeworker police principal reporter sing taekwondo takbae; do
        echo "set ${name}1 bool true"
        echo "set ${name}2 bool true"
    done
    echo "set CheckItBuyGroupDance bool true"
    for i in $(seq 0 8); do echo "set questLevel$i int 3"; done
    for i in $(seq 0 4); do echo "set carState$i int 1"; done
    for i in $(seq 0 9); do echo "set clothState$i int 1"; done
    echo "set selectCloth int 3"
    for i in $(seq 0 29); do echo "set isWallArr$i int 1"; done
    for i in $(seq 0 38); do echo "set beggarItemCount$i int 300"; done
    for i in $(seq 0 10); do echo "set donateLevel$i int 1"; done
    echo "set donatePoint int 330"
    for i in $(seq 0 3); do echo "set openPlants$i int 1"; done
    for i in $(seq 0 9); do echo "set LocationOpenState$i int 1"; done
    for name in RedFish YellowFish CommonMola Crab JellyFish Hippocampus Octopus Bluemarlin Shark Whale; do
        echo "set $name int 999"
    done
    echo "set townTotalDay int 365"
    echo "set martialGymAttendNum int 99"
    echo "set totalDeposit double 9.99999999e47"
    echo "set SingleBestScore int 999"
    echo "set parkGameBestScore float 9999.9"
    echo "set bestscore int 9999"
    # Every story in the card album.
    local -a stories=(18 60 2 2 2 2 2 2 2 2 2 2 2 2 2 11 23 3 5 1 2 100 10 10)
    for kind in "${!stories[@]}"; do
        for i in $(seq 0 $((stories[kind] - 1))); do echo "set isUnlockCartoon${kind}_$i bool true"; done
    done
}

new_game() {
    echo "set introActive bool true"
}

# play SCRIPT: plays it afresh into $sheet/NAME, in $stage and $language.
play() {
    local name error
    name=$(basename "$1" .play)
    rm -rf "${sheet:?}/$name" && mkdir -p "$sheet/$name"
    # A line that starts with a stage's name and a colon is played only in that stage.
    sed -E "s/^$stage: //; s/^(new|late): .*//" "$1" >"$sheet/$name/script.play"
    if ! (cd "$sheet/$name" && "$PLAYTEST" --data-dir data "$sheet/prelude.play" &&
        "$PLAYTEST" --data-dir data --language "$language" script.play) >/dev/null 2>"$sheet/$name/error.txt"; then
        error=$(<"$sheet/$name/error.txt")
        echo "$language $stage: ${1#"$PWD/"}${error#script.play}" >&2
        failed=1
    fi
}

out=${1:-}
[[ -n $out && $out != -* ]] || usage
shift
languages=() stages=(new late) only=""
while (($#)); do
    case $1 in
    --stage) stages=("${2:?}") && shift ;;
    --script) only=${2:?} && shift ;;
    -*) usage ;;
    *) languages+=("$1") ;;
    esac
    shift
done
((${#languages[@]})) || languages=(en ko ja zh-Hans zh-Hant)
[[ -x $PLAYTEST && -x $TILES ]] || { echo "contact_sheets.sh: build first, with ./test.sh" >&2 && exit 2; }
mkdir -p "$out" && out=$(cd "$out" && pwd)

failed=0
for language in "${languages[@]}"; do
    for stage in "${stages[@]}"; do
        sheet=$out/$language-$stage
        mkdir -p "$sheet"
        : >"$sheet/list"
        "${stage}_game" >"$sheet/prelude.play"
        for script in "$SCREENS"/*.play; do
            name=$(basename "$script" .play)
            [[ -n $only && $name != "$only" ]] || play "$script"
            # The tiles follow the order of the script's shots.
            grep -o 'shot [^ ]*\.png' "$script" | cut -d' ' -f2 | awk '!seen[$0]++' | while read -r shot; do
                [[ -f $sheet/$name/$shot ]] && echo "$sheet/$name/$shot"
            done >>"$sheet/list"
        done
        if [[ -s $sheet/list ]]; then
            "$TILES" "$sheet.png" "$sheet/list" --columns 8 --shrink 2 || failed=1
        fi
        echo "$sheet.png: $(wc -l <"$sheet/list") screens"
    done
done
exit $failed

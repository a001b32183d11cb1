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

source tools/late_game.sh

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

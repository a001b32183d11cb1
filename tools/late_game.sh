# Defines late_game, which prints the playtest lines that write the store of a late game: rich, every level high, and
# everything bought, owned, opened and collected; and DANCERS, the part-timers and the kid whose dance skins are keyed
# by their names.
DANCERS=(alba backsu boxing children chwijunseng daddy dancegasu girlstudent gosisengg land model mom officeworker
    police principal reporter sing taekwondo takbae)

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
    for name in "${DANCERS[@]}"; do
        echo "set ${name}1 bool true"
        echo "set ${name}2 bool true"
    done
    echo "set CheckItBuyGroupDance bool true"
    for i in $(seq 0 8); do echo "set questLevel$i int 3"; done
    for i in $(seq 0 4); do echo "set carState$i int 1"; done
    for i in $(seq 0 9); do echo "set clothState$i int 1"; done
    echo "set selectCloth int 3"
    for i in $(seq 0 29); do echo "set isWallArr$i int 1"; done
    # The night market on the wall, rather than the street that a new game has.
    echo "set isWallArr4 int 2"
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

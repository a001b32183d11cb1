# Sourced by play.sh, test.sh and .ci/run, from the project's folder.

GAME_PACKAGES=(g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-noto-cjk
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev ca-certificates
    libfmt-dev libcli11-dev abcmidi fluidsynth timgm6mb-soundfont sox)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libssl-dev clang-format-14 ccache
    xvfb xauth xdotool libx11-dev clang-14 libclang-rt-14-dev)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_icons() {
    cmp -s package-lock.json node_modules/.installed-lock && return 0
    command -v npm >/dev/null || install_packages npm
    echo "Installing: the stock icons"
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed-lock
}

set_up_game() {
    install_packages "${GAME_PACKAGES[@]}"
    install_icons
}

set_up_tests() {
    install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    install_icons
}

# configure FOLDER [OPTION...]: runs CMake only when the folder lacks one of the options.
configure() {
    local folder=$1 option stale=false
    shift
    [[ -f $folder/build.ninja ]] || stale=true
    for option in "$@"; do
        grep -qsx "${option%%=*}:BOOL=${option#*=}" "$folder/CMakeCache.txt" || stale=true
    done
    if $stale; then cmake -S . -B "$folder" -G Ninja --log-level=WARNING "${@/#/-D}"; fi
}

# fuzz_briefly SECONDS: builds the fuzz targets with clang and runs each for that long, where clang is present.
fuzz_briefly() {
    command -v clang++-14 >/dev/null || return 0
    [[ -f build/fuzzer/build.ninja ]] ||
        cmake -S . -B build/fuzzer -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-14 -DPELLWICK_FUZZ=ON
    cmake --build build/fuzzer --target cloud_snapshot
    local corpus
    corpus=$(mktemp -d)
    build/fuzzer/cloud_snapshot -max_total_time="$1" -max_len=8192 -dict=tools/fuzz/cloud_snapshot.dict \
        -artifact_prefix=build/fuzzer/ \
        "$corpus" tools/fuzz/seeds 2>&1 | tail -n 2
    rm -rf "$corpus"
}

source_files() {
    find src tests tools -name '*.cpp' -o -name '*.h'
}

#!/usr/bin/env bash
# Installs what is missing, then runs the tests, the playtest scripts, the data check, a few seconds of fuzzing and the
# format check.
#   --sanitize   runs the tests and scripts under AddressSanitizer and UBSan instead
#   --format     formats the sources instead
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/setup.sh

# run_tests FOLDER [OPTION...]
run_tests() {
    configure "$@" PELLWICK_TESTS=ON
    cmake --build "$1"
    ctest --test-dir "$1" --parallel "$(nproc)" --timeout 600 --no-tests=error --output-on-failure --progress
}

set_up_tests
case ${1:-} in
"")
    run_tests build
    fuzz_briefly 5
    source_files | xargs -P "$(nproc)" -n 32 clang-format-14 --dry-run --Werror
    echo "The sources are formatted."
    ;;
--sanitize) run_tests build/sanitize PELLWICK_SANITIZE=ON ;;
--format) source_files | xargs -P "$(nproc)" -n 32 clang-format-14 -i ;;
*)
    echo "test.sh: unknown flag $1" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game: try --help.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup/setup.sh

set_up_game
configure build
cmake --build build --target pellwick
cd "$OLDPWD"
exec "$OLDPWD/build/pellwick" "$@"

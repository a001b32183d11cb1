#pragma once

#include <ostream>

#include "playtest/player.h"

/// Does random things that a player could do, and throws a PlayError as soon as one of the game's invariants breaks.
/// Ends by writing which of the game's screens it has shown.
void RunMonkey(Player& player, int actions, std::ostream& out);

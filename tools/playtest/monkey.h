#pragma once

#include "playtest/player.h"

/// Does random things that a player could do, and throws a PlayError as soon as one of the game's invariants breaks.
void RunMonkey(Player& player, int actions);

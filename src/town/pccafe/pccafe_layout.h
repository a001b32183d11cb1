#pragma once

#include "ui/kit/kit.h"

class MatchGame;

/// Where a game of the cafe plays: the whole panel between the town's bars.
inline constexpr Vec2 PLAYFIELD_AT{0, -32};
inline constexpr Vec2 PLAYFIELD_SIZE{704, 940};

/// A game's table and its start card with the rules on it; the game's own parts go on the table.
struct PlayfieldParts {
    Node& node;
    Node& game;
    ::Button& start;
};
PlayfieldParts BuildPlayfield(Node& panel, std::string name, std::string_view howTo, Sprite picture);

MatchGame& BuildMatchGame(Node& panel);

#pragma once

#include "ui/kit/kit.h"

class FindCoins;
class FindCosts;
class LeagueOverwatchLegend;
class MatchGame;

/// Where a game of the cafe plays: the whole panel between the town's bars.
inline constexpr Vec2 PLAYFIELD_AT{0, -95};
inline constexpr Vec2 PLAYFIELD_SIZE{704, 1070};

/// A game's table, drawn as `field`, and its start card with the rules on it; the game's own parts go on the table.
struct PlayfieldParts {
    Node& node;
    Node& game;
    ::Button& start;
};
PlayfieldParts BuildPlayfield(Node& panel, std::string name, std::string_view howTo, Sprite picture, Sprite field);

LeagueOverwatchLegend& BuildCoinCatch(Node& panel);
FindCoins& BuildFindCoins(Node& panel);
FindCosts& BuildFindCosts(Node& panel);
MatchGame& BuildMatchGame(Node& panel);

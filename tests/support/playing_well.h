#pragma once

#include "playtest/player.h"

// Players with an eye for the board, for the mini-games that waiting alone does not finish. Each plays through the
// real hit test, from the game's start card (or, for the card pairs, from the cards' first turn) to its result.

/// Fails the test when the node cannot be reached.
void TapNode(Player& player, Node& node);

/// Taps a card of the pairs that lies face down, and reads the face it shows.
std::string TurnOver(Player& player, int i);
/// The card pairs: every face seen is remembered, and a known pair is taken at once.
void MatchAllPairs(Player& player);
/// The coin rain: a finger kept under the lowest coin still above the can until the time is up.
void ChaseCoins(Player& player);
/// The bookworm's luck: notes the books that show a coin in the blink after the start, and opens exactly those.
void OpenTheCoinBooks(Player& player);
/// The billion dash: reads the sums on the board and taps them from the smallest up.
void TapTheSumsInOrder(Player& player);
/// Where a touch strikes at the gym: on the mat, clear of every button.
inline constexpr Vec2 MAT_STRIKE{0, -60};
/// The gym: starts the round, then strikes each board as it crosses the line until the round ends.
void StrikeEveryBoard(Player& player);

#pragma once

#include <string>

/// The computer cafe's games, in the order of its buttons.
enum class eMINI_GAME { leagueOverwatchLegend, findCoins, findCosts, matchGame };

/// Seconds as minutes and seconds, "MM:SS"; the minutes run past 99 rather than wrap.
std::string ChangeTimerUnit(int seconds);
/// The pay of a race against the clock, in taps' worth: the quicker, the more.
int TimedRewardTaps(int seconds);

/// The result of a race against the clock, given the best before it (0 for none); a new best when the time beats it.
struct TimedResult {
    bool newBest;
    double reward;
    std::string text;
};
TimedResult TimedGameResult(int seconds, int best, double moneyPerTap, bool bestOnItsOwnLine);

/*
 * Holds the timing, pay and result text shared by the races against the clock.
 */
#include "minigames/pccafe/mini_game.h"

#include "core/convert_unit.h"
#include "platform/lang/languages.h"

std::string ChangeTimerUnit(int seconds) {
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

int TimedRewardTaps(int seconds) {
    // Each limit belongs to the better pay: 60 seconds earn 150 taps, 61 earn 100.
    if (seconds <= 60) return 150;
    if (seconds <= 120) return 100;
    if (seconds <= 180) return 70;
    if (seconds <= 240) return 50;
    return 30;
}

TimedResult TimedGameResult(int seconds, int best, double moneyPerTap, bool bestOnItsOwnLine) {
    // Equalling the best does not count as beating it. A first game of 90 seconds has best 0, so
    // it is a new best and pays 100 taps doubled to 200.
    TimedResult result{.newBest = best == 0 || seconds < best, .reward = TimedRewardTaps(seconds) * moneyPerTap};
    result.text = Tr("FindingTime") + "\n<size=50><color=orange>" + ChangeTimerUnit(seconds) + "</color></size>\n";
    if (result.newBest) {
        result.reward *= 2;
        result.text += Tr("AchieveBestRecord!");
    } else {
        result.text += Tr("PreBestRecord:") + (bestOnItsOwnLine ? "\n" : "") + ChangeTimerUnit(best);
    }
    result.text +=
        "\n\n<size=50><color=orange>" + Tr("Reward:") + ConvertUnit::SetUnitForCash(result.reward) + "</color></size>";
    return result;
}

#pragma once

#include <string>

/// Money as up to three groups of a count and a unit name, in steps of 10^4 for Korean, Japanese and Chinese and of
/// 10^3 otherwise; the town's day and hour labels; and the level label that every list shares.
struct ConvertUnit {
    static std::string SetUnitForCash(double cash);
    static std::string SetUnitForCashWithoutUnit(double cash);
    static std::string SetUnitForCash_noncolor(double cash);

    static std::string SetTownCurrentDay(int townCurrentDay);
    static std::string SetTownCurrentTime(int townCurrentTime);

    /// "Lv 3", in the same form wherever a level is shown.
    static std::string LevelText(int level);
};

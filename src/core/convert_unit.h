#pragma once

#include <string>

/// Money as up to three groups of a count and a unit name, in steps of 10^4 for Korean, Japanese and Chinese and of
/// 10^3 otherwise; and the town's day and hour labels.
struct ConvertUnit {
    static std::string SetUnitForCash(double cash);
    static std::string SetUnitForCashWithoutUnit(double cash);
    static std::string SetUnitForCash_noncolor(double cash);

    static std::string SetTownCurrentDay(int townCurrentDay);
    static std::string SetTownCurrentTime(int townCurrentTime);
};

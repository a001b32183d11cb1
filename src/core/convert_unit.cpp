/*
 * Turns amounts of money into short texts, and hours, days and levels into labels in the current
 * language. An amount goes through MoneyText, which handles the very large and the very small,
 * then through Groups, which cuts the digits from WholeDigits into units. Digits below the third
 * group are dropped, so amounts are rounded down.
 */
#include "core/convert_unit.h"

#include <algorithm>
#include <cmath>

#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"

namespace {

constexpr int convertMaxUnit = 3;
constexpr double LARGEST_WRITTEN = 1e60;

struct UnitSystem {
    int digitsPerStep;
    int largestUnit;
};
constexpr UnitSystem MYRIADS{4, 12};
constexpr UnitSystem THOUSANDS{3, 15};

/// Working on decimal digits keeps 7e28 at exactly seven units, where dividing doubles would not.
std::string WholeDigits(double cash) {
    const auto parts = Split(NumberText(std::floor(cash)), 'E');
    std::string digits = Replace(parts[0], ".", "");
    // The exponent counts the digits after the first, hence the 1. "1.5E+20" gives "15", filled up
    // with zeros to 21 digits.
    if (parts.size() > 1) digits.resize(*ParseInt(parts[1].substr(1)) + 1, '0');
    return digits;
}

std::string Groups(double cash, bool coloured) {
    const bool thousands = DataMgr::GetLanguage() == DataMgr::OTHER_LANGUAGE;
    const auto [step, largestUnit] = thousands ? THOUSANDS : MYRIADS;
    const std::string digits = WholeDigits(cash);
    const int length = static_cast<int>(digits.size());
    // Past the largest unit the first group just grows longer: 1e60 in thousands stops at unit 15
    // and shows 16 digits there.
    const int top = std::min((length - 1) / step, largestUnit);

    std::string text;
    // In thousands, 1234567890 has 10 digits and top unit 3, giving the groups 1, 234 and 567; the
    // last 890 is left out. The first group takes whatever digits the full steps leave over.
    for (int unit = top, begin = 0; unit >= 0 && unit > top - convertMaxUnit; --unit) {
        const int end = length - unit * step;
        // Going through a number drops leading zeros, so "0045" is written as 45.
        const double count = *ParseDouble(std::string_view(digits).substr(begin, end - begin));
        begin = end;
        // An empty group is skipped with its unit name, but still counts as one of the three.
        if (count == 0) continue;
        const std::string name = unit > 0 ? Tr("MoneyUnit", unit) : "";
        text += NumberText(count) + (thousands && coloured ? "<color=#00C853FF>" + name + "</color>" : name);
    }
    return text;
}

std::string MoneyText(double cash, bool coloured, bool withSign) {
    if (cash > LARGEST_WRITTEN) return Tr("FinalKing");
    // Anything below 1, negative amounts included, reads "0".
    return (cash >= 1 ? Groups(cash, coloured) : "0") + (withSign ? Tr("CurrencySign") : "");
}

}  // namespace

std::string ConvertUnit::SetUnitForCash(double cash) {
    return MoneyText(cash, true, true);
}

std::string ConvertUnit::SetUnitForCashWithoutUnit(double cash) {
    return MoneyText(cash, true, false);
}

std::string ConvertUnit::SetUnitForCash_noncolor(double cash) {
    return MoneyText(cash, false, true);
}

std::string ConvertUnit::SetTownCurrentDay(int townCurrentDay) {
    return "(" + Tr("DayWeek", townCurrentDay) + ")";
}

std::string ConvertUnit::SetTownCurrentTime(int townCurrentTime) {
    const int hour = townCurrentTime;
    // Hour 24 is tested before the afternoon, which would otherwise claim it. Hour 15 becomes 3
    // with the PM label, and 24 becomes 12 with the midnight label.
    const std::string label = hour == 24 ? Tr("Midnight") : hour == 12 ? Tr("Noon") : hour < 12 ? Tr("AM") : Tr("PM");
    // The label holds the number: English puts it before "pm", the others after their word for the afternoon.
    return Replace(label, "{}", std::to_string(hour > 12 ? hour - 12 : hour)) + Tr("Time");
}

std::string ConvertUnit::LevelText(int level) {
    return Replace(Tr("Level{}"), "{}", std::to_string(level));
}

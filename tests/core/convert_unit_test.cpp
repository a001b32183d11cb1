/*
 * Checks how amounts of money and the town's hours and days are written in several languages. The
 * converter reads the language selected at the moment of the call, so each expectation depends on
 * the Select before it.
 */
#include "core/convert_unit.h"

#include "platform/text/markup.h"
#include "support/game_test.h"

using ConvertUnitTest = SceneTest;

// Digits group by thousands in English and by ten thousands in Korean, Japanese and Chinese.
// Fractions are cut and negatives show as 0. Empty groups are skipped but still count towards the
// three: 1'000'000'999 has four groups, so its 999 is dropped and 1B is left.
TEST_F(ConvertUnitTest, WritesThreeGroupsFromTheLargestUnit) {
    struct Case {
        const char* language;
        double cash;
        const char* text;
    };
    const Case cases[] = {
        {"en", 0.5, "0$"},
        {"en", -3, "0$"},
        {"en", 999.9, "999$"},
        {"en", 1'234'567, "1M234K567$"},
        {"en", 1'000'000'999, "1B$"},
        {"en", 5'000'020'000, "5B20K$"},
        {"en", 1e21, "1Sx$"},
        {"en", 7 * 1e27, "7Oc$"},
        {"en", 1.5e50, "150000Qd$"},
        {"en", 1e60, "1E+15Qd$"},
        {"en", 1.5e60, "Beyond counting"},
        {"ko", 123'456'789, "1억2345만6789원"},
        {"ko", 1e12, "1조원"},
        {"ja", 3 * 1e28, "3穣円"},
        {"zh-Hant", 10'001, "1萬1元"},
    };
    for (const auto& [language, cash, text] : cases) {
        Languages::Instance().Select(*FindLanguage(language));
        EXPECT_EQ(ConvertUnit::SetUnitForCash_noncolor(cash), text);
        EXPECT_EQ(StripMarkup(ConvertUnit::SetUnitForCash(cash)), text);
    }
    // Still in the language of the last case, zh-Hant.
    EXPECT_EQ(ConvertUnit::SetUnitForCashWithoutUnit(20'000), "2萬");
    Languages::Instance().Select(*FindLanguage("en"));
    // The last group has no unit name, yet its empty colour tags are written too.
    EXPECT_EQ(ConvertUnit::SetUnitForCashWithoutUnit(2001), "2<color=#00C853FF>K</color>1<color=#00C853FF></color>");
}

TEST_F(ConvertUnitTest, NamesTheTownsHours) {
    Languages::Instance().Select(*FindLanguage("ko"));
    for (const auto& [hour, text] : {std::pair{8, "오전 8시"}, {12, "낮 12시"}, {13, "오후 1시"}, {24, "밤 12시"}}) {
        EXPECT_EQ(ConvertUnit::SetTownCurrentTime(hour), text);
    }
    // Day 6 is Sunday, so the count starts at 0.
    EXPECT_EQ(ConvertUnit::SetTownCurrentDay(6), "(일)");
    Languages::Instance().Select(*FindLanguage("en"));
    for (const auto& [hour, text] : {std::pair{8, "8 am"}, {12, "12 noon"}, {22, "10 pm"}}) {
        EXPECT_EQ(ConvertUnit::SetTownCurrentTime(hour), text);
    }
}

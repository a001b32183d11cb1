#include <gtest/gtest.h>

#include <map>

#include "platform/lang/languages.h"

// Each mini-game's button that takes a mana says so on its face, in every language, as a player expects before paying.
TEST(MiniGamePricesTest, EveryButtonThatTakesAManaNamesItsPrice) {
    constexpr const char* BUTTONS[] = {"MartialRetryMana", "ParkingSkipMana", "ParkingAgainMana",
                                       "FishingAgainMana", "SsahRetryMana",   "DriveContinueMana"};
    // What each language's price holds: "1 mana", "마나 1개", "1 个魔力" and so on.
    const std::map<std::string_view, std::vector<std::string>> PRICE{{"en", {"1 mana"}},
                                                                     {"ko", {"마나 1"}},
                                                                     {"ja", {"マナ1"}},
                                                                     {"zh-Hans", {"1", "魔力"}},
                                                                     {"zh-Hant", {"1", "魔力"}}};
    for (const Language& language : LANGUAGES) {
        const Terms terms = LoadTerms(language);
        for (const char* button : BUTTONS) {
            const std::string& text = terms.at(button);
            for (const std::string& part : PRICE.at(language.code)) {
                EXPECT_NE(text.find(part), std::string::npos) << language.code << " " << button << ": " << text;
            }
        }
    }
}

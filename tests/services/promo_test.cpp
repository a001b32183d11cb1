#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

/// A paying entry at mark 0 and a skipped one at mark 1.
constexpr std::string_view TWO_GAMES = R"({"moreGamesPrefix": "https://example.org/app/", "moreGames": [
    {"id": "one", "name": "Game_Wesnoth", "about": "Game_WesnothAbout", "mana": 10, "skip": false,
     "picture": "promo/games#hexSword"},
    {"id": "two", "name": "Game_OpenTTD", "about": "Game_OpenTTDAbout", "mana": 10, "skip": true,
     "picture": "promo/games#locomotive"}]})";

class PromoTest : public GameTest {
protected:
    /// Back from an hour away, with the offline earnings' message confirmed.
    void ReturnWithEarnings(std::string_view setUp = "") {
        StartAfterIntro("set albaLevel0 int 1\n" + std::string(setUp));
        Play("quit\naway 3600\nstart\ntap btn_check\ntap btn_defaultPopupYes");
    }
};

}  // namespace

// The first visit pays once and marks the entry for good; every visit opens the page and is logged. A skipped entry
// never pays and never lights the badges, which go out once the last paying entry is opened.
TEST_F(PromoTest, AnEntryPaysItsManaOnceAndTheBadgesGoOutWhenNoneIsLeft) {
    UseSettings(TWO_GAMES);
    StartAfterIntro("set mana int 0");
    Play(R"(
        expect shown btn_option/mark_moreGames
        tap btn_option
        tap btn_moreGames
        expect shown game_0/txt_getMana
        expect shown game_1/txt_goToGame
        tap game_1
        expect key mana 0
        expect shown btn_moreGames/mark_moreGames
        tap game_0
        expect shown game_0/txt_goToGame
        expect hidden btn_moreGames/mark_moreGames
        tap game_0
        kill
        expect key mana 10
        expect key moreGames_0 1
        expect key moreGames_1 1
    )");
    EXPECT_THAT(player.device.openedLinks,
                testing::ElementsAre("https://example.org/app/two", "https://example.org/app/one",
                                     "https://example.org/app/one"));
    EXPECT_EQ(Logged("MoreGames_one"), 2);
    EXPECT_EQ(Logged("MoreGames_two"), 1);
    Play("start\nexpect hidden btn_option/mark_moreGames");
}

// One game's page outside Korea is a setting of its own, and its event says so. In Korean the settings leave the
// badges as they are.
TEST_F(PromoTest, TheGlobalGameOpensItsOwnPageOutsideKorea) {
    UseSettings(R"({"moreGamesPrefix": "https://example.org/app/", "moreGamesGlobalUrl": "https://example.org/global",
        "moreGames": [{"id": "tallowen", "name": "Game_SuperTux", "about": "Game_SuperTuxAbout", "mana": 5,
                       "picture": "promo/games#snowyHill"}]})");
    for (const auto& [code, page, event] : {std::tuple{"ko", "https://example.org/app/tallowen", "MoreGames_tallowen"},
                                            {"en", "https://example.org/global", "MoreGames_tallowen_global"}}) {
        StartAfterIntro("set moreGames_0 int 0\nset language string " + std::string(code));
        Play(std::string(code) == "ko" ? "expect hidden btn_option/mark_moreGames"
                                       : "expect shown btn_option/mark_moreGames");
        Play("tap btn_option\ntap btn_moreGames\ntap game_0\nquit");
        EXPECT_EQ(player.device.openedLinks.back(), page);
        EXPECT_EQ(Logged(event), 1);
    }
}

// A link that the settings leave unset has no button; set, it has one, which pays nothing.
TEST_F(PromoTest, OnlyTheLinksThatAreSetHaveButtons) {
    StartAfterIntro();
    Play(R"(
        tap btn_option
        tap btn_moreGames
        expect text game_0 Battle for Wesnoth
        expect text game_2 SuperTux
        expect hidden btn_goToThornvaleGame
        quit
    )");
    UseSettings(R"({"moreGamesPrefix": "", "otherGameUrl": "https://example.org/other", "newGameBanner": {}})");
    Play("start\ntap btn_option\nexpect hidden btn_moreGames\nexpect hidden btn_banner\nquit");

    UseSettings(R"({"otherGameUrl": "https://example.org/other"})");
    Play("set mana int 0\nstart\ntap btn_option\ntap btn_moreGames\ntap btn_goToThornvaleGame\nexpect key mana 0");
    EXPECT_EQ(player.device.openedLinks.back(), "https://example.org/other");
}

// The banner follows the offline earnings' message until it is followed or closed once, by any way.
TEST_F(PromoTest, TheNewGameBannerIsOfferedAfterTheEarningsUntilItIsAnswered) {
    ReturnWithEarnings();
    Play(R"(
        expect shown newGamePopup
        tap btn_newGameBanner
        expect hidden newGamePopup
        expect key StartPopup_Chirstmas 1
        quit
        away 3600
        start
        tap btn_check
        tap btn_defaultPopupYes
        expect hidden newGamePopup
    )");
    EXPECT_EQ(player.device.openedLinks.back(), "https://flathub.org/apps/org.supertuxproject.SuperTux");
    EXPECT_EQ(Logged("Banner_Start_Christmas"), 1);

    Play("tap btn_option\ntap btn_banner");
    EXPECT_EQ(player.device.openedLinks.size(), 2);
    EXPECT_EQ(Logged("Banner_Quit_Christmas"), 1);
}

TEST_F(PromoTest, TheBackKeyAnswersTheBannerTooAndWithoutAPageThereIsNone) {
    ReturnWithEarnings();
    Play("key back\nexpect hidden newGamePopup\nkill\nexpect key StartPopup_Chirstmas 1");
    EXPECT_TRUE(player.device.openedLinks.empty());

    UseSettings(R"({"newGameBanner": {"page": ""}})");
    ReturnWithEarnings("set StartPopup_Chirstmas int 0");
    Play("expect hidden newGamePopup\ntap btn_option\nexpect hidden btn_banner");
}

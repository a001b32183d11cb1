#include <climits>

#include "core/data_mgr.h"
#include "support/game_test.h"

using CurrencyTest = GameTest;

TEST_F(CurrencyTest, ManaIsSavedAndShownInTownAtOnceWhileCashWaitsForTheNextSave) {
    StartAfterIntro("set mana int 150");
    Play(R"(
        tap tab_town
        tap map_farm
        tap enterMenu/btn_yes
        tap btn_farm
        tap plants1/btn_buyMana
        tap btn_purchasePopupYes
        expect text sceneTown/txt_mana 50
    )");
    DataMgr::Instance().AddGoldmana(3);
    Play("expect text sceneTown/txt_goldMana 5");
    DataMgr::Instance().AddCash(1e6);
    Play("kill\nexpect key mana 50\nexpect key goldmana 5\nexpect key cash 0");
}

// A gift used to overflow mana, a purse could not show mana at its old bound, and money that had run to infinity came
// back as none at the next start.
TEST_F(CurrencyTest, EachCurrencyStopsAtItsEndAndKeepsItThroughARestart) {
    UseSettings(R"({"moreGamesPrefix": "https://example.org/app/", "moreGames": [{"id": "one", "name": "Game_Wesnoth",
        "about": "Game_WesnothAbout", "mana": 2147483647, "picture": "promo/games#snowyHill"}]})");
    StartAfterIntro("set cash double 1.7976931348623157e308\nset mana int 99999990\nset goldmana int 2147483647");
    DataMgr::Instance().AddCash(1e308);
    Play("tap btn_option\ntap btn_moreGames\ntap game_0\nexpect key mana 99999999\nexpect key goldmana 99999999");
    DataMgr::Instance().AddManaAndGoldmana(INT_MAX, INT_MAX);
    Play("wait 1\nquit\nstart\ntap tab_town\nexpect text sceneTown/txt_mana 99999999\nquit");
    Play("expect key cash 1e305\nexpect key mana 99999999\nexpect key goldmana 99999999");
}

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

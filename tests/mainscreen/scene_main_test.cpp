/*
 * Plays the main screen with scripts of one command a line and checks how tabs, popups, the town
 * and the house open over it and leave again. The fixture starts the game past its intro, and the
 * script steps then share the running singletons with the calls the tests make directly, so the
 * order of steps matters. The last test starts no game and checks how picture names resolve.
 */
#include "mainscreen/scene_main.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/data_mgr.h"
#include "support/game_test.h"
#include "ui/bottom_bar.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/ui_mgr.h"

namespace {

class SceneMainTest : public GameTest {
protected:
    SceneMainTest() { StartAfterIntro(); }
};

}  // namespace

TEST_F(SceneMainTest, ClosingATabInAnyWayLeavesTheBareMainPanel) {
    // The third way opens the options while the tab is up, and the single back key after them must
    // leave neither a tab nor a popup.
    for (const char* close : {"key back", "tap titleBarSmall/btn_close", "tap btn_option\nkey back"}) {
        Play("tap tab_alba\nexpect hidden mainMenu\nexpect text titleBarSmall Part-timers");
        Play(close);
        Play("expect shown mainMenu\nexpect hidden titleBarSmall");
        EXPECT_TRUE(PopupMgr::Instance().IsEmpty()) << close;
    }
}

TEST_F(SceneMainTest, TheHouseButtonClosesATabUnderAPopupBeforeItOpensTheTown) {
    Play("tap tab_alba");
    Popup::Instance().ShowDefaultPopup(theme::MANA, "above the tab");
    UIMgr::Instance().bottomBar->OnClickHouse();
    // The house opens above the town; one back key leaves each.
    Play(
        "expect shown sceneTown\nexpect shown 0_house\nkey back\nkey back\nexpect shown bottomBar\nexpect shown "
        "mainMenu");
    // The house and the town opened together still count as one visit.
    EXPECT_EQ(Logged("Town_visit"), 1);
}

TEST_F(SceneMainTest, TheTownAndTheHouseAreRefusedDuringABoost) {
    Play("tap tab_item\ntap btn_boostTab\nkey back");
    for (const char* button : {"tab_town", "btn_house"}) {
        Play(std::string("tap ") + button + "\nexpect text defaultPopup boost is running");
        Play("tap btn_defaultPopupYes\nexpect hidden sceneTown\nexpect hidden 0_house");
    }
    // A boost lasts 10 seconds here, so this wait outlasts it and the same button must work again.
    Play("wait 10\ntap btn_house\nexpect shown 0_house");
}

TEST_F(SceneMainTest, TheUpgradeMarksKeepRefreshingAfterATownVisit) {
    SceneMain::Instance().OnClickTown();
    Play("key back\nwait 1\nexpect hidden tab_beggar/upgrade_mark");
    // The cash comes after the town has closed and the mark was seen hidden, so the mark can show
    // only if the refresh is still running.
    DataMgr::Instance().AddCash(1000);
    Play("wait 0.5\nexpect shown tab_beggar/upgrade_mark\nexpect hidden tab_alba/upgrade_mark");
}

TEST(CartoonPictureTest, NamesResolveByCategory) {
    // A name that does not resolve gives a sprite with an empty name: a wrong capital, a missing
    // or non-numeric index, and also the well-formed wealth_3_0.
    for (const auto& [name, picture] : {std::pair{"alba_3", "cartoon/alba#3"},
                                        {"wealth_2_0", "market/wealth#40"},
                                        {"wealth_3_0", ""},
                                        {"Alba_3", ""},
                                        {"alba", ""},
                                        {"alba_x", ""},
                                        {"", ""}}) {
        EXPECT_EQ(CartoonMgr::GetSprite(name).Name(), picture) << name;
    }
}

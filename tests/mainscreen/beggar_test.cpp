/*
 * Checks the beggar's price and money per tap by level, the buying of levels by tap and by hold,
 * and his size during a boost. Levels and cash are stored before the start, and the results are
 * read from the live objects, the shown texts and the keys.
 */
#include "mainscreen/beggar/beggar.h"

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

using BeggarTest = GameTest;

TEST_F(BeggarTest, PriceAndMoneyPerTapFollowTheLevel) {
    struct Case {
        int level;
        double perTap;
        double cost;
    };
    for (const auto [level, perTap, cost] :
         {Case{1, 11, 1000}, {10, 20, 1006}, {100, 570, 2305}, {200, 3660, 173'916}, {300, 13'780, 22'740'951}}) {
        // Indexed appends the level to the command, giving "set beggarLevel int 100" for example.
        StartAfterIntro(Indexed("set beggarLevel int ", level));
        EXPECT_EQ(DataMgr::Instance().cashPerTab, perTap) << level;
        EXPECT_EQ(SceneMain::Instance().beggar->currentCost, cost) << level;
        Play("kill");
    }
}

TEST_F(BeggarTest, ExactlyThePriceBuysALevelAndLessBuysNothing) {
    StartAfterIntro("set cash double 1000");
    // The first tap spends all 1000. The next level costs 1001, shown as 1K1$, so the second tap
    // changes nothing.
    Play(R"(
        tap tab_beggar
        tap btn_beggar/image_buy
        tap btn_beggar/image_buy
        expect text btn_beggar/txt_level Lv 2
        expect text btn_beggar/txt_cost 1K1$
        expect text txt_cashPerTab 12$
        expect key cash 0
        expect key beggarLevel 2
    )");
}

TEST_F(BeggarTest, HoldingRepeatsAfterAPauseAndStopsOnRelease) {
    StartAfterIntro("set cash double 1e6\nset beggarLevel int 95");
    // Letting go at 0.25 seconds comes before the first repeat and counts as one click. The longer
    // hold gives three repeats and a click, 96 + 4 = 100.
    Play(R"(
        tap tab_beggar
        hold btn_beggar/image_buy 0.25
        expect key beggarLevel 96
        hold btn_beggar/image_buy 0.55   # at 0.3, 0.4 and 0.5 seconds, and the click
        wait 1
        expect key beggarLevel 100
    )");
    EXPECT_EQ(Logged("Beggar_lv_100"), 1);
}

TEST_F(BeggarTest, GrowsForABoostAndReturnsToHisExactSize) {
    StartAfterIntro();
    Beggar& beggar = *SceneMain::Instance().beggar;
    const Vec2 resting = beggar.GetNode().scale;
    beggar.StartBoostCashPerTab();
    Play("wait 1");
    beggar.EndBoostCashPerTab();
    // Restarts the boost while he is still shrinking. If that passing size were taken as his
    // resting one, the exact comparison at the end would fail.
    Play("wait 0.05");
    beggar.StartBoostCashPerTab();
    Play("wait 1");
    EXPECT_NEAR(beggar.GetNode().scale.x, 1.53, 0.001);
    beggar.EndBoostCashPerTab();
    Play("wait 1");
    EXPECT_EQ(beggar.GetNode().scale, resting);
}

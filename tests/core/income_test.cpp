/*
 * Checks what a tap and a second earn, when income is paid and saved, and how the waits between
 * ads run down. The first two tests call the DataMgr totals directly; the others let game time
 * pass and read the purse or the store.
 */
#include "core/data_mgr.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "support/game_test.h"
#include "ui/input_mgr.h"

using IncomeTest = GameTest;

// A big boost counts only on top of a boost, and the group dance only during a fever. Fever raises
// taps but not income per second. With everything on and six ads, a tap earns 2 * 100 * 2 = 400
// times its base; five or seven ads give 1.5 where six give 2.
TEST_F(IncomeTest, BoostsFeverAndTheGoldBuffMultiply) {
    struct Case {
        bool fever, boost, big, groupDance;
        int goldBuffAds;
        double perTap, perSecond;
    };
    const Case cases[] = {
        {false, false, true, true, 0, 1, 1},       {false, true, false, false, 0, 10, 10},
        {false, true, true, false, 0, 100, 100},   {true, false, false, false, 0, 1.2, 1},
        {true, false, false, true, 0, 2, 1},       {true, true, false, false, 0, 12, 10},
        {true, true, true, true, 6, 400, 200},     {false, false, false, false, 5, 1.5, 1.5},
        {false, false, false, false, 7, 1.5, 1.5},
    };
    StartAfterIntro("set albaLevel0 int 1");
    auto& data = DataMgr::Instance();
    auto& screen = SceneMain::Instance();
    for (const Case& c : cases) {
        screen.fever->isFever = c.fever;
        screen.onBoostCashPerTab = screen.onBoostCashPerSeconds = c.boost;
        screen.onBigBoostCashPerTab = screen.onBigBoostCashPerSeconds = c.big;
        data.main.dataAlbaDance.CheckItBuyGroupDance = c.groupDance;
        data.main.goldBuffAdCnt = data.main.goldBuffTime = c.goldBuffAds;
        // The bases at this level are 11 per tap and 10 per second. The pointer difference prints
        // the index of a failing case.
        EXPECT_DOUBLE_EQ(data.GetTotalCashPerTab(), 11 * c.perTap) << &c - cases;
        EXPECT_DOUBLE_EQ(data.GetTotalCashPerSeconds(), 10 * c.perSecond) << &c - cases;
    }
}

TEST_F(IncomeTest, PartTimersAndDollsAddToTheBuffs) {
    StartAfterIntro("set albaLevel0 int 25\nset albaLevel1 int 19\nset dollArr0 int 1\nset dollArr4 int 2");
    EXPECT_EQ(DataMgr::Instance().GetTabBuff(), 10 + 150);
    EXPECT_EQ(DataMgr::Instance().GetSecondsBuff(), 2 + 90);
    // The buffs are percentages that add up before they multiply: 2 + 90 = 92, hence 1.92.
    EXPECT_DOUBLE_EQ(DataMgr::Instance().GetTotalCashPerSeconds(), (3250 + 9500) * 1.92);
}

TEST_F(IncomeTest, IncomeComesFiveTimesASecondAndAutosaveRestsDuringAMiniGame) {
    StartAfterIntro("set albaLevel0 int 1");
    player.Wait(10 * FRAME);
    EXPECT_EQ(DataMgr::Instance().cash, 0);
    player.Wait(FRAME);
    // Ten per second in five payments makes 2 each, and the first arrives on the eleventh frame.
    EXPECT_EQ(DataMgr::Instance().cash, 2);

    Play("wait 29.7\nexpect key cash 0\nwait 0.1\nexpect key cash 300");
    // Autosave would come due within these 31 seconds, so the unchanged 300 after the kill shows
    // that it was held back.
    InputMgr::Instance().isMiniGame = true;
    Play("wait 31\nkill\nexpect key cash 300");
}

// 600 - 100 away - 5 played leaves 495, and 102 - 100 leaves 2, which play counts down to -1 and
// no further. Time away is taken off without that floor, hence the -100.
TEST_F(IncomeTest, AdWaitsShrinkWhileAwayAndStopAtMinusOne) {
    StartAfterIntro("set adRandomManaCooltime int 600\nset noadsCooltimes1 int 102");
    Play(R"(
        quit
        away 100
        start
        wait 5
        quit
        expect key adRandomManaCooltime 495
        expect key noadsCooltimes0 -100
        expect key noadsCooltimes1 -1
    )");
}

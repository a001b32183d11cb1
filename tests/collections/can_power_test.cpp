/*
 * Checks the two upgrade rows of the can power tab: buffs rebuilt from stored levels, buying with
 * either currency, and tries earned by ads. Most tests plant save values, open the tab through
 * OpenTab and press the buttons by script. The odds of the ads are sampled by calling the tab's
 * own callback, which spares playing 300 ads.
 */
#include "collections/can_power/can_power_tab.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

class CanPowerTest : public GameTest {
protected:
    /// The mine has been bought and sold again, which leaves the tab open.
    void OpenTab(const std::string& setUp = "") {
        StartAfterIntro("set wealthState1_18 int 2\n" + setUp);
        Play("wait 0.1\ntap tab_canPower");
    }
};

TEST_F(CanPowerTest, BuffsAreRebuiltFromTheLevels) {
    OpenTab("set cashPerTabLevel int 3\nset cashPerSecondsLevel int 4");
    // Only the levels are planted, so both buffs must be derived from them.
    EXPECT_DOUBLE_EQ(DataMgr::Instance().tabBuff, 3);
    EXPECT_DOUBLE_EQ(DataMgr::Instance().secondsBuff, 1);
    EXPECT_EQ(Read("cashPerTab/txt_info"), "Blessing of the Can Lv 3\\nNext level: per tap +200%");
    Play("expect text cashPerSeconds/txt_info +50%\nexpect text txt_cashPerTab 44$");
}

TEST_F(CanPowerTest, ExactlyThePriceBuysALevelAndLessBuysNothing) {
    // The purse holds one price of each kind: 5 mana lifts level 99 to 100 and 1 goldmana lifts it
    // to 101. The second press of each button finds nothing left and must open no popup.
    OpenTab("set mana int 5\nset goldmana int 1\nset cashPerTabLevel int 99");
    for (const std::string button : {"tap cashPerTab/btn_mana", "tap cashPerTab/btn_goldMana"}) {
        Play(button + "\ntap btn_defaultPopupYes\n" + button + "\nexpect hidden defaultPopup");
    }
    Play("kill\nexpect key cashPerTabLevel 101\nexpect key mana 0\nexpect key goldmana 0");
    for (const char* event : {"CanPower0_lv_100", "CanPower0_mana", "CanPower0_goldmana"}) EXPECT_EQ(Logged(event), 1);
}

TEST_F(CanPowerTest, AdsSucceedAboutAThirdOfTheTimeAndNeverFailSevenTimesRunning) {
    OpenTab();
    auto& tab = static_cast<SceneMain_CanPower&>(*SceneMain::Instance().Tab(eMENU::canPower));
    int failures = 0;
    int longest = 0;
    // The ads alternate between the rows but the failures are counted across both, so the limit on
    // bad luck is shared: after six failures in a row the seventh try succeeds.
    for (int ad = 0; ad < 300; ++ad) {
        const int before = tab.canPowerArr[ad % 2]->Level();
        tab.FinishedAdsCanPower(ad % 2);
        failures = tab.canPowerArr[ad % 2]->Level() > before ? 0 : failures + 1;
        longest = std::max(longest, failures);
    }
    EXPECT_EQ(longest, 6);
    // A chance of a third with a sure seventh try gives about 106 successes in 300. The sum is of
    // levels, not gains, so the rows' starting levels count too.
    EXPECT_NEAR(tab.canPowerArr[0]->Level() + tab.canPowerArr[1]->Level(), 108, 25);
}

TEST_F(CanPowerTest, TheAdButtonsOutliveARefusalAndAnAdClosedEarly) {
    OpenTab();
    // Each flag is raised alone, as either must be enough to refuse the ad, and lowered again so
    // that the presses further down are not refused.
    for (bool* refusal : {&SceneMain::Instance().onSkill, &SceneMain::Instance().onItem}) {
        *refusal = true;
        Play("tap btn_adsForUpgrade1\nexpect hidden houseAd");
        *refusal = false;
    }
    // The first ad is left after a second and must pay nothing. The second button stays usable
    // after a press without network, and its ad then runs to the end.
    Play(R"(
        tap btn_adsForUpgrade1
        wait 1
        expect shown houseAd
        net down
        key back
        wait 0.1
        tap btn_adsForUpgrade2   # no ad is ready
        expect hidden houseAd
        expect hidden defaultPopup
        net up
        wait 3
        tap btn_adsForUpgrade2
        wait 5.5
        expect text defaultPopup The can
    )");
    EXPECT_EQ(Logged("Ad_reward_canPower1"), 0);
    EXPECT_EQ(Logged("Ad_reward_canPower2"), 1);
}

TEST_F(CanPowerTest, WithoutAdsARowWaitsAndPastLevel5000ItOffersNoTry) {
    // The rows sit on both sides of the limit: 5001 offers nothing, while 5000 still offers a try
    // and is covered once it has been used.
    OpenTab("set noads bool true\nset cashPerTabLevel int 5001\nset cashPerSecondsLevel int 5000");
    Play(R"(
        tap btn_adsForUpgrade1
        expect hidden defaultPopup
        tap btn_adsForUpgrade2
        tap btn_defaultPopupYes
        expect shown btn_adsForUpgrade2/cover
        expect hidden btn_adsForUpgrade1/cover
    )");
}

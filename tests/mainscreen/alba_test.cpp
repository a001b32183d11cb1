/*
 * Checks the part-timers' rows in their tab: prices, income, buffs, locking, hiding and the
 * stories told on hiring. Each test stores levels and cash before the start, then plays through
 * the tab and compares texts, keys or the live Alba objects that PartTimer fetches. A level of -1
 * means locked and 0 means open for hiring.
 */
#include "mainscreen/alba/alba.h"

#include "core/config.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "support/game_test.h"

namespace {

using AlbaTest = GameTest;

Alba& PartTimer(int number) {
    return *DataMgr::Instance().main.dataAlba.albaArr[number];
}

}  // namespace

TEST_F(AlbaTest, PriceIncomeAndBuffsFollowTheLevelAndTheSkins) {
    StartAfterIntro("set albaLevel0 int 20\nset albaLevel2 int 30\nset albaLevel17 int 10\nset dancegasu2 bool true");
    EXPECT_EQ(PartTimer(0).currentCost, 227'971);
    EXPECT_EQ(PartTimer(0).currentTabBuff, 0.05);
    EXPECT_EQ(PartTimer(17).currentCashPerSeconds, 63'249'999);
    EXPECT_EQ(PartTimer(17).currentTabBuff, 0);
    // 20 + 30 + 10 is 60, so the part-timers still at -1 are not subtracted from the total.
    EXPECT_EQ(DataMgr::Instance().main.dataAlba.totalAlbaLevel, 60);
    Play(
        "tap tab_alba\nexpect text alba/2/txt_buff Tap +45%\nexpect text alba/17/txt_buff +15%\nexpect key "
        "isUnlockCartoon0_17 true");
}

TEST_F(AlbaTest, ARowIsGoldWhenAffordableAndLockedUntilItsPredecessorIsLevelTen) {
    StartAfterIntro("set albaLevel0 int 9\nset cash double 19500");
    const auto colour = [] { return ShownNode("alba/0/background").Get<Image>()->color; };
    Play("tap tab_alba\nexpect text alba/1/image_lock Loafer reaches Lv 10");
    EXPECT_THROW(Play("tap alba/1/image_buy"), PlayError);
    EXPECT_EQ(colour(), Config::COLOR_WHITE);
    // Nothing is bought here: a second of income lifts the cash from 19500 to the price, and the
    // row turns gold.
    Play("wait 1");
    EXPECT_EQ(colour(), Config::COLOR_GOLD);
    // This purchase brings row 0 from level 9 to 10, which moves its successor from -1 to 0 and
    // leaves the one after that locked.
    Play("tap alba/0/image_buy\nexpect hidden alba/1/image_lock\nexpect key albaLevel1 0\nexpect key albaLevel2 -1");
    EXPECT_EQ(Logged("Alba0_lv_10"), 1);
}

TEST_F(AlbaTest, AHiddenPartTimerStillEarnsAndStaysHidden) {
    StartAfterIntro("set albaLevel0 int 2");
    Play(R"(
        tap tab_alba
        tap alba/0/btn_hide
        quit
        start
        expect hidden albaParent/0
        expect text txt_cashPerSeconds 30$
        tap tab_alba
        expect text alba/0/btn_hide Off
        tap alba/0/btn_hide
        expect shown albaParent/0
    )");
}

TEST_F(AlbaTest, AllEighteenCanBeHiredAndEachTellsAStoryInEveryLanguage) {
    for (const Language& language : LANGUAGES) {
        // Puts everyone back to locked, so that each language begins with nobody hired.
        for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) Play("set " + Indexed("albaLevel", i) + " int -1");
        StartAfterIntro("set cash double 9.99999999e47\nset language string " + std::string(language.code));
        Play("tap tab_alba");
        for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) {
            const std::string buy = Indexed("alba/", i) + "/image_buy";
            Play("tap " + buy + "\nexpect hidden popupCartoon/btn_back\ntap btn_next");
            while (Matches("popupCartoon/btn_next")[0]->IsShown()) Play("tap btn_next");
            // At the rhythm of the beggar's button, a repeat from 0.3 seconds on and every 0.1
            // after, plus the click, this hold adds at least nine levels to the one just bought.
            // That reaches the level 10 which unlocks the next row.
            Play("tap btn_skip\nhold " + buy + " 1.1\nexpect shown " + Indexed("albaParent/", i));
        }
        Play("kill");
    }
}

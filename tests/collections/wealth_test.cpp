/*
 * Plays the market through scripted taps and compares the Wealth rows in memory, the texts and
 * marks on screen, and the keys in the store. An item is addressed by kind and row, in memory as
 * in keys such as wealthState0_1, where state 1 means owned and 2 means sold. Each test puts its
 * starting state into the store before the start. The price tests also control the random
 * generator, so they depend on the exact order of draws and on how much game time passes.
 */
#include "collections/market/wealth.h"

#include "core/config.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/clock/clock.h"
#include "support/game_test.h"

class WealthTest : public GameTest {
protected:
    static Wealth& Item(int kind, int row) { return *DataMgr::Instance().main.dataWealth.wealthArr[kind][row]; }
};

// The first item costs 1e7 and the second 2e7, so a purse of 3e7 buys both in turn and ends at
// exactly 0. Row 3 is out of reach: tapping it must open no story and leave its state at 0.
TEST_F(WealthTest, RowsAndMarksFollowThePurse) {
    StartAfterIntro("set cash double 3e7");
    Play(R"(
        wait 0.6
        expect shown tab_wealth/upgrade_mark
        tap tab_wealth
        expect shown btn_collection/upgrade_mark
        expect hidden btn_realestate/upgrade_mark
        tap collection/3/image_buy
        expect hidden popupCartoon
        tap collection/0/image_buy
        tap btn_skip
    )");
    // The colours tell owned, affordable and too dear apart. After the first purchase 2e7 is left,
    // just the price of row 1, so an exact match counts as affordable.
    EXPECT_EQ(Item(0, 0).image_btn->color, Config::COLOR_LEMON);
    EXPECT_EQ(Item(0, 1).image_btn->color, Config::COLOR_GOLD);
    EXPECT_EQ(Item(0, 2).image_btn->color, Config::COLOR_WHITE);
    Play(R"(
        tap collection/1/image_buy   # with exactly its price
        tap btn_skip
        wait 0.6
        expect hidden btn_collection/upgrade_mark
        kill
        expect key cash 0
        expect key wealthState0_1 1
        expect key wealthState0_3 0
    )");
}

TEST_F(WealthTest, EachItemMovesByItsNewTrendAndTheStepDrawnBeforeIt) {
    // A price of 1.5e7 against a start price of 1e7 gives the 50% shown before the first market
    // step.
    StartAfterIntro(R"(
        set wealthState0_0 int 1
        set wealthCurrentCost0_0 double 1.5e7
        set wealthState3_0 int 1
        set wealthCurrentCost3_0 double 4e15
    )");
    Play("tap tab_wealth\nexpect text collection/0/txt_increasePercent ▲50.00%\nwait 1.8");
    uint32_t seed = 0;
    double firstTrend = 0, secondStep = 0, secondTrend = 0;
    // A draw of 0 would hide a term that is missing.
    while (firstTrend * secondStep * secondTrend == 0) {
        Random::Seed(++seed);
        // The draws follow the order in which the market uses them: the trend of the first owned
        // item, then the step and the trend of the next one. Swapping these lines would take
        // numbers from the wrong place in the sequence.
        firstTrend = ProductOfThreeDraws(0, 20) * 2e-8 * 3;
        secondStep = ProductOfThreeDraws(0, 10) * 3e-7;
        secondTrend = ProductOfThreeDraws(0, 20) * 1e-8 * 0.1 * 3;
    }
    // The search has already used up this sequence, so the seed is set again for the market step
    // to draw the same numbers.
    Random::Seed(seed);
    Play("wait 0.3");
    // No step was drawn before the first item, so it moves by a fixed 1e-4 plus its trend. Both
    // are shares of the start price, not of the current one: 1e-4 of 1e7 adds 1000.
    EXPECT_DOUBLE_EQ(Item(0, 0).currentCost, 1.5e7 + 1e7 * (1e-4 + firstTrend));
    EXPECT_DOUBLE_EQ(Item(3, 0).currentCost, 4e15 + 4e15 * (secondStep + secondTrend));
    // An item that is not owned keeps its start price through the step.
    EXPECT_EQ(Item(0, 1).currentCost, 2e7);

    Play("wait 28");
    EXPECT_DOUBLE_EQ(Item(0, 0).increaseValue, firstTrend) << "a trend lasts 30 seconds at least";
    EXPECT_NE(Read("collection/0/txt_increasePercent"), "▲50.00%");
}

TEST_F(WealthTest, AMarketStepReseedsTheGeneratorFromTheClock) {
    // The loop advances one frame at a time to stop right at the step. A longer wait would let the
    // clock run on, and the seed worked out below would no longer match.
    StartAfterIntro("set wealthState0_0 int 1");
    while (Item(0, 0).currentCost == 0) player.Wait(FRAME);
    EXPECT_EQ(Item(0, 0).currentCost, 1e7) << "a missing price is lifted to the start price";
    const int drawn = Random::Range(0, 1'000'000);
    Random::Seed(static_cast<uint32_t>((Clock::LocalNow() - MIN_DATE).count() * 10'000));
    EXPECT_EQ(drawn, Random::Range(0, 1'000'000));
}

// Real estate row 18 unlocks story 38, an offset of 20, while island row 9 unlocks a second kind
// of story under its own row number. The three taps on row 18 buy, sell and buy again, and only
// the first purchase may open the text popup.
TEST_F(WealthTest, StoriesGoByGlobalIndexAndCanPowerIsAnnouncedOnce) {
    StartAfterIntro("set cash double 1e18");
    Play(R"(
        tap tab_wealth
        tap btn_realestate
        tap realestate/18/image_buy
        expect text textPopup Can power
        tap btn_textPopupYes
        tap btn_skip
        tap realestate/18/image_buy
        expect key wealthState1_18 2
        tap realestate/18/image_buy
        expect hidden textPopup
        tap btn_skip
        tap btn_island
        expect hidden scroll/realestate
        expect text titleText Islands
        tap island/9/image_buy
        tap btn_skip
        expect text txt_totalStartWealth Paid in all: 200Qa$
        expect key isUnlockCartoon1_38 true
        expect key isUnlockCartoon23_9 true
        key back
        tap tab_wealth
        expect shown scroll/island
    )");
    EXPECT_EQ(Logged("Wealth38_got"), 1);
}

// The two owned items of kind 0 add up to 2e11 + 1.5e7, shown as 200B15M. The item of kind 1 stays
// owned, yet the second attempt finds nothing to sell because it looks at the shown kind alone.
TEST_F(WealthTest, SellAllSellsTheShownKindOnlyAndOnlyOnYes) {
    StartAfterIntro(R"(
        set wealthState0_0 int 1
        set wealthCurrentCost0_0 double 1.5e7
        set wealthState0_19 int 1
        set wealthCurrentCost0_19 double 2e11
        set wealthState1_0 int 1
    )");
    Play(R"(
        tap tab_wealth
        tap btn_sellAllWealth
        tap wealth_allSellPopup/btn_no
        expect text txt_totalWealth Worth: 200B15M$
        tap btn_sellAllWealth
        tap wealth_allSellPopup/btn_yes
        tap btn_sellAllWealth
        expect text textPopup Nothing to sell
        kill
        expect key cash 200015000000
        expect key wealthState0_19 2
        expect key wealthState1_0 1
    )");
}

TEST_F(WealthTest, FourBuildingsEachBringAWallpaperOnce) {
    // Wallpaper 21 starts at 2, so building 9 opens no popup and must not set it back to 1.
    StartAfterIntro("set cash double 1e15\nset isWallArr21 int 2");
    auto& walls = DataMgr::Instance().town.dataHouse.isWallArr;
    Play("tap tab_wealth\ntap btn_building");
    Play("tap building/4/image_buy\nexpect text defaultPopup Castle Courtyard\ntap btn_defaultPopupYes\ntap btn_skip");
    Play("tap building/9/image_buy\nexpect hidden defaultPopup\ntap btn_skip");
    Play("tap building/14/image_buy\ntap btn_defaultPopupYes\ntap btn_skip\ntap building/3/image_buy\ntap btn_skip");
    EXPECT_EQ(walls[18], 1);
    EXPECT_EQ(walls[21], 2);
    EXPECT_EQ(walls[26], 1);
    EXPECT_EQ(walls[29], 0);
    // Counting the empty slots catches a wallpaper put in a place that the four checks above do
    // not look at.
    EXPECT_EQ(std::ranges::count(walls, 0), 27);
    Play("kill\nexpect key isWallArr18 1\nexpect key isWallArr26 1");
}

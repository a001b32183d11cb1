/*
 * Walks to the garden's plots and checks how they open, grow, pay and are saved. Each plot has two
 * sides: a record in the farm's data and a view on the panel, and most tests set the one and check
 * the other. A harvest runs from the tap through the fruit's flight to a popup, and pays only when
 * that popup closes. Many tests end in a kill followed by a look at the store, which shows what
 * was saved without a proper quit.
 */
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "town/farm/scene_town_farm.h"
#include "town/scene_town.h"
#include "town/scene_town_sleep.h"

class GardenTest : public GameTest {
protected:
    // Looked up afresh at each call, so it can be used again after a kill and a start. It needs no
    // open panel, unlike View.
    static DataFarm::Plants& Plot(int i) { return DataMgr::Instance().town.dataFarm.plantsArr[i]; }
    static FarmPlot& View(int i) {
        return *SceneTown::Instance().Panel(eTOWN_MENU::farm)->GetNode().Get<SceneTown_Farm>()->plantsArr[i];
    }

    /// Walks from the main screen to the plots, as a player would.
    void OpenPlots(std::string_view setUp = "") {
        // Each visit of a test starts a town day of its own.
        StartAfterIntro(std::string(setUp) + "\nset isMenuDones16 bool false");
        Play("tap tab_town\ntap map_farm\ntap enterMenu/btn_yes\ntap btn_farm");
    }
};

TEST_F(GardenTest, PlotsOpenOnTheirTownDayAndTheFirstIsNeverLocked) {
    struct Case {
        int day;
        int open;
    };
    // A further plot opens every 200 days, and each threshold is tried from both sides: day 199
    // still has one plot, day 200 has two. The days only rise, so a plot opened in one case is
    // expected open in all later ones.
    for (const auto [day, open] : {Case{1, 1}, {199, 1}, {200, 2}, {399, 2}, {400, 3}, {599, 3}, {600, 4}}) {
        OpenPlots(Indexed("set townTotalDay int ", day));
        Play("expect hidden plants0/image_lock");
        for (int i = 0; i < DataFarm::plantsLength; ++i) {
            EXPECT_EQ(Plot(i).openState, i < open ? 1 : 0) << "plot " << i << " on day " << day;
            Play(Indexed(i < open ? "expect hidden plants" : "expect shown plants", i) + "/image_lock");
        }
        Play("kill");
    }
}

TEST_F(GardenTest, ATreeShowsHowFarItHasGrown) {
    struct Case {
        int days;
        bool ad;
        bool harvest;
        float bar;
    };
    // The bar grows by 0.15 a day: 2 days give 0.3 and 6 give 0.9, while 7 would give 1.05 and is
    // held at 1. The ad is offered from day 3 until the tree is ripe, when the harvest button
    // takes its place.
    for (const auto [days, ad, harvest, bar] : {Case{0, false, false, 0},
                                                {2, false, false, 0.3f},
                                                {3, true, false, 0.45f},
                                                {6, true, false, 0.9f},
                                                {7, false, true, 1}}) {
        OpenPlots(Indexed("set currentTime0 int ", days));
        Play(std::string(ad ? "expect shown" : "expect hidden") + " plants0/btn_showAds");
        Play(std::string(harvest ? "expect shown" : "expect hidden") + " plants0/btn_reward");
        EXPECT_FLOAT_EQ(View(0).image_redBar->fill, bar) << days << " days";
        EXPECT_EQ(View(0).image_tree->sprite, FarmPlot::TreeSprite(days));
        Play("kill");
    }
}

TEST_F(GardenTest, AHarvestRollOfOneToAHundredBringsCashManaOrGoldMana) {
    using enum FarmPlot::Reward;
    // Checking both ends of each range at compile time makes a shifted boundary stop the build. Of
    // a hundred rolls, 79 bring cash, 20 mana and 1 gold mana.
    static_assert(FarmPlot::RewardOf(1) == cash && FarmPlot::RewardOf(79) == cash);
    static_assert(FarmPlot::RewardOf(80) == mana && FarmPlot::RewardOf(99) == mana);
    static_assert(FarmPlot::RewardOf(100) == goldmana);
}

TEST_F(GardenTest, EachHarvestPaysOnceWhenItsPopupClosesAndIsSavedWithTheSownPlot) {
    OpenPlots("set albaLevel0 int 40\nset currentTime0 int 7");
    auto& data = DataMgr::Instance();
    const double perSecond = FarmPlot::HarvestIncome();
    // The reward is drawn by chance, so the checks in the loop must hold for any of the three
    // kinds.
    for (int round = 0; round < 12; ++round) {
        Plot(0).currentTime = FarmPlot::RIPE;
        // The record was changed behind the view's back; this refresh brings the harvest button
        // back for the tap below.
        View(0).CheckTree();
        const double cash = data.cash;
        const int mana = data.mana;
        const int goldmana = data.goldmana;
        // The wait covers the fruit's flight, after which the popup opens.
        Play("tap plants0/btn_reward\nwait 0.7\nexpect shown defaultPopup");
        // Cash is left out here, because the running income raises it even while nothing is paid.
        EXPECT_EQ(data.mana + data.goldmana, mana + goldmana) << "paid before the popup closed";
        // Odd rounds close the popup with the back key and even ones with its button; both ways
        // must pay.
        Play(round % 2 ? "key back" : "tap btn_defaultPopupYes");
        const int gems = data.mana - mana + data.goldmana - goldmana;
        // The sum alone could hide a swap, such as mana down by 1 and gold mana up by 2, so
        // neither may fall.
        EXPECT_TRUE(gems == 0 || (gems == 1 && data.mana >= mana && data.goldmana >= goldmana)) << gems << " gems";
        if (gems == 0) {
            const double value = View(0).cashValue;
            EXPECT_GE(value, perSecond * FarmPlot::MIN_CASH_SECONDS);
            EXPECT_LE(value, perSecond * FarmPlot::MAX_CASH_SECONDS);
            // Besides the harvest, only the income of the moments that the popup was open.
            EXPECT_NEAR(data.cash - cash, value, perSecond);
        }
        EXPECT_EQ(Plot(0).currentTime, 0);
    }
    // Read before the kill, so that the restarted game can be held against it: a harvest paid
    // again or lost on loading would change the cash.
    const double saved = Store::Instance().GetDouble("cash", 0);
    Play("kill\nexpect key currentTime0 0\nexpect key PrevTime0 0\nstart");
    EXPECT_DOUBLE_EQ(DataMgr::Instance().cash, saved);
}

// Two plots picked within the fruit's flight used to share the one popup, which paid the second harvest only and left
// the first tree ripe without its button.
TEST_F(GardenTest, TwoPlotsPickedTogetherPayTheirHarvestsInTurn) {
    OpenPlots("set albaLevel0 int 40\nset openPlants1 int 1\nset currentTime0 int 7\nset currentTime1 int 7");
    auto& data = DataMgr::Instance();
    const double perSecond = FarmPlot::HarvestIncome();
    // Both taps come before the first fruit has landed, so two harvests are waiting when the first
    // popup opens.
    Play("tap plants0/btn_reward\ntap plants1/btn_reward\nwait 0.7");
    for (int harvest = 0; harvest < 2; ++harvest) {
        Play("expect shown defaultPopup");
        const double cash = data.cash;
        const int gems = data.mana + data.goldmana;
        Play("tap btn_defaultPopupYes\nwait 0.2");
        // The popup's kind of reward is not read; a rise of at least the smallest cash harvest is
        // taken as a cash reward.
        const bool paidCash = data.cash - cash >= perSecond * FarmPlot::MIN_CASH_SECONDS;
        // Each closing must pay exactly one reward: 0 would mean a lost harvest and 2 that both
        // were paid at once.
        EXPECT_EQ(data.mana + data.goldmana - gems + (paidCash ? 1 : 0), 1) << "harvest " << harvest;
    }
    Play("expect hidden defaultPopup");
    EXPECT_EQ(Plot(0).currentTime, 0);
    EXPECT_EQ(Plot(1).currentTime, 0);
}

TEST_F(GardenTest, AHarvestCutShortByAPowerCutLeavesTheTreeRipeAndNothingPaid) {
    OpenPlots("set currentTime0 int 7\nset cash double 5");
    // The popup is never answered, and however long it stays open, the payment must wait for its
    // closing.
    Play("tap plants0/btn_reward\nwait 31\nkill\nstart");
    EXPECT_EQ(Plot(0).currentTime, FarmPlot::RIPE);
    // With no part-timer set up there is no income, so the cash must be exactly the 5 it started
    // with.
    EXPECT_EQ(DataMgr::Instance().cash, 5);
    EXPECT_EQ(DataMgr::Instance().mana, 5);
}

TEST_F(GardenTest, AnOpenedPlotIsSavedTogetherWithItsPrice) {
    OpenPlots("set mana int 150");
    // The price of 100 is taken from 150. Finding both the 50 left and the open plot after the
    // kill shows that neither is stored without the other.
    Play("tap plants1/btn_buyMana\ntap btn_purchasePopupYes\nkill");
    Play("expect key mana 50\nexpect key openPlants1 1\nstart");
    EXPECT_EQ(Plot(1).openState, 1);
}

TEST_F(GardenTest, APlotIsPaidForOnlyWithTheManaAtHandWhenItIsConfirmed) {
    // For plot 2 this is too little, so the refusal comes at once, without a question. For plot 1,
    // at 100, it is enough and the question is asked.
    OpenPlots("set mana int 199");
    Play("tap plants2/btn_buyMana\nexpect shown defaultPopup\nexpect hidden purchasePopup\ntap btn_defaultPopupYes");
    Play("tap plants1/btn_buyMana\nexpect shown purchasePopup");
    // Spent elsewhere while the question was open.
    DataMgr::Instance().mana = 60;
    // The balance is checked a second time on confirming: 60 no longer covers 100, so nothing may
    // be taken and the plot stays closed.
    Play("tap btn_purchasePopupYes\nexpect shown defaultPopup");
    EXPECT_EQ(DataMgr::Instance().mana, 60);
    EXPECT_EQ(Plot(1).openState, 0);
}

TEST_F(GardenTest, AnAdRipensThePlotThatAskedForItUnlessABoostIsRunning) {
    // Plot 0 is also far enough grown to offer an ad, so it would show if the reward went to the
    // wrong plot.
    OpenPlots("set openPlants1 int 1\nset currentTime1 int 4\nset currentTime0 int 3");
    // While the boost flag is set, the tap must not start an ad; once it is cleared, the same tap
    // does.
    SceneMain::Instance().onSkill = true;
    Play("tap plants1/btn_showAds\nwait 1\nexpect hidden houseAd");
    SceneMain::Instance().onSkill = false;
    Play("tap plants1/btn_showAds\nwait 5.5\nexpect hidden houseAd\nexpect shown plants1/btn_reward");
    EXPECT_EQ(Plot(1).currentTime, FarmPlot::RIPE);
    EXPECT_EQ(Plot(0).currentTime, 3);
    Play("kill\nexpect key currentTime1 7");
}

TEST_F(GardenTest, BeforeAnyPartTimerAHarvestIsWorthTapsRatherThanNothing) {
    StartAfterIntro();
    const auto& data = DataMgr::Instance();
    // Makes sure that the per-second income really is zero, so that the next check tests the
    // fallback to the income of a tap.
    ASSERT_EQ(data.GetTotalCashPerSeconds(), 0);
    EXPECT_EQ(FarmPlot::HarvestIncome(), data.GetTotalCashPerTab());
    Play("kill");
    StartAfterIntro("set albaLevel0 int 5");
    EXPECT_EQ(FarmPlot::HarvestIncome(), DataMgr::Instance().GetTotalCashPerSeconds());
}

// A new day always moves a growing plot on, so one that seems not to have moved can only come from an altered record,
// and is reported. Plots that are ripe or closed are not.
TEST_F(GardenTest, ANewDayThatFindsAGrowingPlotUnmovedReportsIt) {
    StartAfterIntro(R"(
        set openPlants0 int 1
        set currentTime0 int 2
        set PrevTime0 int 3
        set openPlants1 int 1
        set currentTime1 int 7
        set currentTime2 int 1
        set PrevTime2 int 2
    )");
    // Plot 0 grows from 2 to 3, which equals its stored previous value of 3, so it is reported as
    // days 3, plot 0.
    SceneTown::Instance().menuSleep->StartNextDay();
    EXPECT_EQ(Logged("DontCountFarmTime Days : 3=0"), 1);
    // The second day takes it from 3 to 4, which differs from the previous 3, so the count of
    // reports must stay at 1.
    SceneTown::Instance().menuSleep->StartNextDay();
    EXPECT_EQ(Plot(0).currentTime, 4);
    EXPECT_EQ(Plot(1).currentTime, 7);
    EXPECT_EQ(Logged("DontCountFarmTime Days : 3=0"), 1);
    // Plot 1 is ripe and stays at 7, and plot 2 is closed and stays at 1: standing still is normal
    // for both.
    EXPECT_EQ(Logged("DontCountFarmTime Days : 7=1"), 0);
    EXPECT_EQ(Logged("DontCountFarmTime Days : 1=2"), 0);
}

/*
 * Checks the town's clock, nights, stored values, sky, music and map names by playing the whole
 * game. A test writes stored keys in its set-up, starts the game and taps its way over the map.
 * The results are then read from the DataTown in DataMgr, from the SceneTown hub or from the
 * store. Both are singletons, so what a test writes to them directly acts on the running game at
 * once.
 */
#include "town/scene_town.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "town/scene_town_sky.h"
#include "town/scene_town_sleep.h"
#include "town/town_panel.h"
#include "ui/sound_mgr.h"

namespace {

class TownTest : public GameTest {
protected:
    static DataTown& Town() { return DataMgr::Instance().town; }
    static SceneTown& Hub() { return SceneTown::Instance(); }

    /// Gives a building whose panel is not built a panel with nothing in it, so that its map button leads somewhere.
    static void OpenForVisits(eTOWN_MENU menu) {
        // A building that has its real panel keeps it, so this can be called for a building
        // without knowing whether its panel is built.
        if (Hub().Panel(menu)) return;
        Node& node = Hub().menuParent->AddChild(std::string(NameOf(menu)), false);
        Hub().SetPanel(menu, node.Add<TownPanel>());
    }
};

}  // namespace

TEST_F(TownTest, AnEmptyStoreGivesTheFirstMorningAndLockedBuildings) {
    StartAfterIntro();
    const DataTown& town = Town();
    // The count of days starts at 1 but the day of the week at 0, so one waking gives 2 and 1.
    EXPECT_EQ(town.townTotalDay, 1);
    EXPECT_EQ(town.townCurrentDay, 0);
    EXPECT_EQ(town.townCurrentTime, 8);
    EXPECT_FALSE(std::ranges::any_of(town.isMenuDoneArr, std::identity{}));
    // The ten points of the start lie unspent here, and the three buffs hold none of them.
    EXPECT_EQ(town.dataHouse.extraPoint, 10);
    EXPECT_EQ(town.dataHouse.tabBuffPoint + town.dataHouse.secondsBuffPoint + town.dataHouse.rewardBuffPoint, 0);
    EXPECT_FALSE(town.dataSleep.isSleep);
    EXPECT_EQ(town.dataMall.selectedId, -1);
    EXPECT_FALSE(town.dataDonate.buyFood);
    EXPECT_DOUBLE_EQ(town.dataDonate.freeCost, 5e11);
    EXPECT_EQ(town.dataFarm.plantsArr[0].openState, 0);
}

// Values above a limit are cut to it on loading: 14 stamps become 10, 350 items become 300, and
// outfit 40 becomes 9, the last one. Keys that end in a number go to that element, so currentTime2
// sets plantsArr[2].
TEST_F(TownTest, StoredValuesAreBroughtIntoTheirBounds) {
    StartAfterIntro(
        "set cafeRepeatNum int 14\nset currentTime2 int 9\nset donateLevel4 int 3\nset beggarItemCount5 int 350\n"
        "set freeLevel int 2\nset selectCloth int 40");
    const DataTown& town = Town();
    EXPECT_EQ(town.cafeRepeatNum, 10);
    EXPECT_EQ(town.dataFarm.plantsArr[2].currentTime, 7);
    // PrevTime must start from the bounded 7, not from the stored 9.
    EXPECT_EQ(town.dataFarm.plantsArr[2].PrevTime, 7);
    EXPECT_EQ(town.dataDonate.donateLevel[4], 1);
    EXPECT_EQ(town.dataHouse.beggarItemCount[5], 300);
    // 1.03 squared and 1.03, each in single precision.
    EXPECT_DOUBLE_EQ(town.dataDonate.freeCost, 1.0608999729156494 * 5e11);
    // With freeLevel 2 the total adds the two costs before the current one, 5e11 and 1.03 times
    // 5e11, about 1.015e12. The freeCost above is the third in that row, about 5.3e11.
    EXPECT_DOUBLE_EQ(town.dataDonate.GetTotalFree(), 5e11 + 1.0299999713897705 * 5e11);
    EXPECT_EQ(town.dataMall.selectedId, 9);
}

TEST_F(TownTest, StatPointsThatDoNotAddUpAreAllGivenBackUnspent) {
    // Items held 3 and 1 times and 5 donation points earn 6 + 1 + 5 = 12 points, 22 with the 10 of the start.
    const std::string earned = "set beggarItemCount0 int 3\nset beggarItemCount1 int 1\nset donatePoint int 5\n";
    struct Case {
        const char* split;
        int extra, tab;
    };
    // The first split holds 7 + 15 = 22, just what was earned, and is kept. The second holds 2 +
    // 21 = 23, one too many, so all 22 return to extraPoint and the tab buff falls to 0.
    for (const Case& c : {Case{"set extraPoint int 7\nset tabBuffPoint int 15", 7, 15},
                          Case{"set extraPoint int 2\nset tabBuffPoint int 21", 22, 0}}) {
        StartAfterIntro(earned + c.split);
        EXPECT_EQ(Town().dataHouse.extraPoint, c.extra) << c.split;
        EXPECT_EQ(Town().dataHouse.tabBuffPoint, c.tab) << c.split;
        // The corrected split has to reach the store as well, or the next start would load the
        // wrong sum again.
        Play("quit\nexpect key extraPoint " + std::to_string(c.extra));
    }
}

TEST_F(TownTest, EachVisitMovesTheClockAndTheNightWaitsForTheMap) {
    StartAfterIntro("set townCurrentTime int 20");
    OpenForVisits(eTOWN_MENU::bank);
    Play("tap tab_town\ntap map_bank\ntap enterMenu/btn_yes");
    // A visit takes two hours, from 20 to 22. That is late enough for the night, but sleep must
    // not begin while the player is inside the bank.
    EXPECT_EQ(Town().townCurrentTime, 22);
    EXPECT_FALSE(Town().dataSleep.isSleep);
    // The visit and its hour are already stored before the player leaves. Going back to the map is
    // what starts the night.
    Play("expect key isMenuDones5 true\nexpect key townCurrentTime 22\nkey back\nexpect shown menuSleep");
    EXPECT_TRUE(Town().dataSleep.isSleep);
}

TEST_F(TownTest, AVisitedBuildingRefusesUntilTheNextDayButTheHouseNeverDoes) {
    StartAfterIntro("set isMenuDones5 bool true\nset townCurrentTime int 12");
    OpenForVisits(eTOWN_MENU::bank);
    OpenForVisits(eTOWN_MENU::house);
    Play("tap tab_town\ntap map_bank\nexpect text defaultPopup Come back tomorrow\ntap btn_defaultPopupYes");
    // The house is entered twice in a row without the question at the door, and the clock stays at
    // 12.
    Play("tap map_house\nexpect hidden btn_goSceneMain\nkey back\ntap map_house\nkey back");
    EXPECT_EQ(Town().townCurrentTime, 12);
    DataMgr::Instance().mana = 1;
    // The new day clears the bank's visited mark, so the tap that was refused above now brings up
    // the question.
    Play("tap btn_nextDay\ntap btn_usePopupYes\ntap map_bank\nexpect shown enterMenu");
}

// With the pass a visit takes one hour, so the first ends at 21 and only the second reaches 22 and
// the night. Two buildings are needed because one already visited refuses until the next day.
TEST_F(TownTest, TheVipPassHalvesTheHourOfAVisit) {
    StartAfterIntro("set townvip bool true\nset townCurrentTime int 20");
    OpenForVisits(eTOWN_MENU::cafe);
    OpenForVisits(eTOWN_MENU::library);
    Play("tap tab_town\ntap map_cafe\ntap enterMenu/btn_yes\nkey back\nexpect hidden menuSleep");
    Play("tap map_library\ntap enterMenu/btn_yes\nkey back\nexpect shown menuSleep");
    EXPECT_EQ(Town().townCurrentTime, 22);
}

TEST_F(TownTest, TheDonationHallOpensForMoreThanAMillionAndKeepsTheRest) {
    StartAfterIntro();
    const auto picture = [] {
        return Hub().btn_mainArr[static_cast<int>(eTOWN_MENU::donate)]->Get<Image>()->sprite.Name();
    };
    // The refusal comes first because the hall stays open once paid for. Exactly 1,000,000 is
    // refused, while 1,000,250 opens it and leaves 250.
    for (const double cash : {1'000'000.0, 1'000'250.0}) {
        DataMgr::Instance().cash = cash;
        Hub().OnClickBuilding(eTOWN_MENU::donate);
        EXPECT_EQ(Town().dataDonate.buyFood, cash > 1'000'000) << cash;
        EXPECT_EQ(picture(), cash > 1'000'000 ? "town/buildings/donate" : "town/buildings/donate_closed") << cash;
    }
    EXPECT_DOUBLE_EQ(DataMgr::Instance().cash, 250);
    EXPECT_EQ(Hub().currentEnterMenu, eTOWN_MENU::donate);
    // After the restart the picture can only come from what was stored, not from the click.
    Play("tap popupCartoon/btn_skip\nquit\nstart");
    EXPECT_EQ(picture(), "town/buildings/donate");
}

TEST_F(TownTest, ANightEndsInOneWakingHoweverManyWaysEndIt) {
    StartAfterIntro("set townCurrentTime int 22\nset mana int 3");
    // The test below expects a night to be over after 91 seconds. An ad started at 87 therefore
    // runs across that end, and its reward and the night's own end must together make one waking.
    Play("tap tab_town\nexpect shown menuSleep\nwait 87\ntap btn_wakeUpWithAds\nwait 6\nexpect hidden houseAd");
    EXPECT_EQ(Town().townTotalDay, 2);
    // An ad's reward, or a mana press, that arrives after the night is over buys nothing.
    Hub().menuSleep->finishedAds();
    Hub().menuSleep->WakeUp();
    EXPECT_EQ(Town().townTotalDay, 2);
    EXPECT_EQ(Town().townCurrentDay, 1);
    EXPECT_EQ(DataMgr::Instance().mana, 3);
}

TEST_F(TownTest, ANightThatEndsWhileTheNextDayIsOfferedLeavesTheManaAlone) {
    StartAfterIntro("set townCurrentTime int 22\nset mana int 2");
    // The offer is opened during the night and answered after its end. A late yes must neither add
    // a third day nor take mana.
    Play("tap tab_town\ntap btn_nextDay\nexpect shown usePopup\nwait 91\ntap btn_usePopupYes");
    EXPECT_EQ(Town().townTotalDay, 2);
    EXPECT_EQ(DataMgr::Instance().mana, 2);
}

TEST_F(TownTest, ANightThatEndedWhileTheGameWasOffWakesTheTownOnce) {
    StartAfterIntro("set townCurrentTime int 22");
    // The time away outlasts the night, yet only one day passes, and the town wakes at 8 with the
    // sleep cleared.
    Play("tap tab_town\nexpect shown menuSleep\nquit\naway 400\nstart\nwait 3");
    EXPECT_EQ(Town().townTotalDay, 2);
    EXPECT_EQ(Town().townCurrentTime, 8);
    EXPECT_FALSE(Town().dataSleep.isSleep);
}

TEST_F(TownTest, ASaveDuringTheRainHourLeavesTheRainTrackWhereItIs) {
    StartAfterIntro("set todayRainOnTime int 10\nset townCurrentTime int 10");
    Play("tap tab_town");
    auto& sound = SoundMgr::Instance();
    // This has to be an assertion: the last check says something about the rain only if the rain
    // track is the current one, which hour 10 brings about as the rain hour.
    ASSERT_TRUE(sound.CompareCurrentBGSound(eBG_SOUND::Raining));
    // A paused track shows whether the save started it over.
    sound.PauseBG();
    DataMgr::Instance().Save();
    EXPECT_FALSE(sound.bgAudioPlayer.IsPlaying());
}

TEST_F(TownTest, TheRainHourBringsRainAndItsMusicAndEveningHasItsOwnSky) {
    struct Case {
        int rainHour, hour;
        std::array<bool, SceneTown_Sky::SKY_COUNT> shown;
        eBG_SOUND track;
    };
    using enum eBG_SOUND;
    // Skies 2 and 3 show only in the two rain rows. At 18 they join skies 1 and 4, the pair seen
    // alone at 21, while at 19 they join sky 5. By 22 only sky 0 is left. With the rain hour at
    // 10, both late rows play the town track.
    for (const Case& c : {Case{18, 18, {false, true, true, true, true, false}, Raining},
                          Case{19, 19, {false, false, true, true, false, true}, Raining},
                          Case{10, 21, {false, true, false, false, true, false}, town},
                          Case{10, 22, {true, false, false, false, false, false}, town}}) {
        StartAfterIntro("set todayRainOnTime int " + std::to_string(c.rainHour) + "\nset townCurrentTime int " +
                        std::to_string(c.hour));
        Play("tap tab_town");
        auto& sky = SceneTown_Sky::Instance();
        for (int i = 0; i < SceneTown_Sky::SKY_COUNT; ++i) {
            EXPECT_EQ(sky.m_WeatherSkyObj[i]->IsShown(), c.shown[i]) << c.hour << " sky " << i;
        }
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(c.track)) << c.hour;
        // Ends this run so that the next case starts the game with its own hours.
        player.Quit();
    }
}

// Long names used to shrink below the others, and some were cut by the edge of the screen: every name now reads at the
// one size of the map, on a pill inside the map, clear of its neighbours and of the screen's edges, in every language.
TEST_F(TownTest, EveryNameOnTheMapReadsAtOneSizeOnAPillOfItsOwn) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        StartAfterIntro("set language string " + std::string(language.code));
        const Rect map = Hub().main->CanvasRect();
        std::vector<std::pair<std::string, Rect>> pills;
        for (Node* building : Hub().btn_mainArr) {
            Node& pill = *building->Find("label");
            Text& name = *pill.Find("txt_name")->Get<Text>();
            const float first = name.Layout().glyphs.front().size;
            EXPECT_TRUE(std::ranges::all_of(name.Layout().glyphs, [&](auto& g) { return g.size == first; }));
            EXPECT_FLOAT_EQ(first, 25) << name.Get();
            const Rect rect = pill.CanvasRect();
            // A pill equals its intersection with the map only when it lies wholly inside it.
            EXPECT_EQ(map.Intersect(rect), rect) << name.Get();
            // The map opens on its middle third and scrolls to the others: a name across their edge is cut in two.
            for (const float edge : {-CANVAS.x / 2, CANVAS.x / 2}) {
                // The edges lie half a canvas to either side of the map's centre. The comparison
                // is strict, so a pill may touch an edge but not cross it.
                const float x = map.Centre().x + edge;
                EXPECT_FALSE(rect.min.x < x && x < rect.max.x) << name.Get();
            }
            // The pill is compared with the earlier ones before it joins the list, so each pair is
            // checked once and no pill meets itself.
            for (const auto& [other, seen] : pills) EXPECT_TRUE(seen.Intersect(rect).IsEmpty()) << name.Get() << other;
            pills.emplace_back(name.Get(), rect);
        }
        Play("quit");
    }
}

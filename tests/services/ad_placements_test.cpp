#include <algorithm>
#include <optional>

#include "core/data_mgr.h"
#include "services/ads/admob_ads.h"
#include "town/town_visit.h"

namespace {

/// A place that offers an ad, as a player comes to it: the way to its button, the button, and what shows that the
/// reward came.
struct AdPlace {
    const char* name;
    std::string setUp;
    /// The town building to walk into first, if any.
    const char* building;
    std::string way;
    std::string button;
    std::string paid;
    /// The wait that a player without ads sits out after the reward, and the cover that shows it if the button stays.
    std::optional<eNO_ADS_COOLTIME> wait = std::nullopt;
    const char* cover = nullptr;
    /// What the way ends by waiting for, when the game decides how long that takes.
    const char* until = nullptr;
};

const std::vector<AdPlace>& AdPlaces() {
    using enum eNO_ADS_COOLTIME;
    static const std::vector<AdPlace> placements{
        {"town_farm", "set isMenuDones16 bool false\nset currentTime0 int 3", nullptr,
         "tap tab_town\ntap map_farm\ntap enterMenu/btn_yes\ntap btn_farm", "plants0/btn_showAds",
         "expect shown plants0/btn_reward"},
        {"town_ssah", "set isMenuDones22 bool false", "Ssah",
         "tap btn_gamePlay\ndrag 0 0 300 0 0.5\ntap ssahUI/btn_down\nwait 3\nexpect shown result", "btn_retryWithAds",
         "expect hidden result\nexpect text ssahUI/txt_score 0"},
        {"town_martialTest", "set martialGymAttendNum int 10\nset mana int 0", "martialGym",
         "tap btn_test\ntap martialTest/btn_gameStart\nwait 8\ntap btn_defaultPopupYes",
         "martialTest/btn_restartWithAds",
         "expect shown martialTest/btn_gameStart\nexpect text martialTest/txt_title Yellow Belt Test"},
        {"town_wakeUp", "set townCurrentTime int 22", nullptr, "tap tab_town\nexpect shown menuSleep\nwait 87",
         "btn_wakeUpWithAds", "expect hidden menuSleep\nexpect shown btn_nextDay"},
        {"town_fishing", "", "River", "tap River/btn_PlayFishing\ntap fishingGame/btn_PlayFishing\nwait 61",
         "btn_RestartWithAds", "expect shown fishingGame/btn_PlayFishing"},
        {"town_theater", "", "theater", "", "btn_showAds",
         "expect text defaultPopup 1 mana\nexpect hidden btn_showMovie", town_movie},
        {"town_lottery", "set townCurrentDay int 1\nset cash double 1000", "todayLottery", "", "btn_buyLotteryWithMana",
         "expect hidden btn_buyLotteryWithMana\nwait 2\nexpect text defaultPopup Prize:", town_lottery},
        {"town_parkingRestartPopup", "set carState0 int 1", "ParkingLot",
         "tap btn_parking\nwait 61\nexpect shown GameFinishPopup", "GameFinishPopup/btn_restartWithAds",
         "expect hidden GameFinishPopup\nexpect text m_timer 60 s"},
        {"town_parkingRestartMain", "set carState0 int 1", "ParkingLot",
         "tap btn_parking\nwait 61\ntap GameFinishPopup/btn_leave\nwait 0.5\ntap map_ParkingLot\n"
         "tap enterMenu/btn_yes\nwait 0.5\ntap btn_parking\nexpect shown m_RemainTimeParking",
         "btn_skipWithAds", "expect hidden m_RemainTimeParking\nexpect hidden btn_parking/m_lock"},
        {"town_parkingDrive", "set carState1 int 1\nset mana int 0", "ParkingLot",
         "tap btn_drive\ntap car1/btn_carSelect\ntap _btn_carSelectPopupYes\ntap location0/btn_select\n"
         "tap _btn_driveStartYes",
         "btn_ContinueWithAds", "expect hidden _InGamePopup\nexpect hidden _FailPopup\nexpect shown _carCtrl",
         std::nullopt, nullptr, "_InGamePopup"},
        {"shop_mana1", "set mana int 0", nullptr, "tap tab_item", "btn_adMana",
         "expect text defaultPopup 1\nexpect key mana 1", shop_mana1, "btn_adMana/cover"},
        {"shop_manaRandom", "set mana int 0", nullptr, "tap tab_item", "btn_adManaRandom",
         "expect shown defaultPopup\nexpect text btn_adManaRandom/cover 10:00\nexpect hidden btn_adManaRandom/mark"},
        {"disconnectedx3", "set albaLevel0 int 50", nullptr, "quit\naway 3600\nstart", "remainTimePopup/btn_3x",
         "expect hidden remainTimePopup\nexpect text defaultPopup X 3"},
        {"canPower1", "set wealthState1_18 int 2", nullptr, "wait 0.1\ntap tab_canPower", "btn_adsForUpgrade1",
         "expect text defaultPopup The can", can_power_1, "btn_adsForUpgrade1/cover"},
        {"canPower2", "set wealthState1_18 int 2", nullptr, "wait 0.1\ntap tab_canPower", "btn_adsForUpgrade2",
         "expect text defaultPopup The can", can_power_2, "btn_adsForUpgrade2/cover"},
        {"autotouch", "", nullptr, "", "btn_autoTouch", "expect text autoTouch/txt_time 10:00"},
        {"goldbuff", "", nullptr, "tap btn_goldBuff", "btn_watchAd",
         "expect text goldBuffPopup/txt_time 10:00\nexpect shown stamp0/checkMark"},
    };
    return placements;
}

class AdPlacementTest : public TownVisitTest, public testing::WithParamInterface<AdPlace> {
protected:
    void GoToButton(std::string_view setUp, bool offline = false) {
        const AdPlace& place = GetParam();
        StartAfterIntro(std::string(setUp) + "\n" + place.setUp);
        if (offline) NoteOffline();
        if (place.building) Enter(place.building);
        Play(place.way);
        if (offline) NoteOffline();
        for (int second = 0; place.until && second < 60 && !Showing(place.until); ++second) Play("wait 1");
        Play("expect shown " + place.button);
    }

    /// Offline, each start says that the game cannot reach the outside world.
    void NoteOffline() {
        if (Showing("defaultPopup")) Play("expect text defaultPopup outside world\ntap btn_defaultPopupYes");
    }

    static bool Showing(std::string_view query) {
        return std::ranges::any_of(Matches(query), [](const Node* node) { return node->IsShown(); });
    }

    int Rewards() const { return Logged("Ad_reward_" + std::string(GetParam().name)); }

    int Wait() const {
        const AdPlace& place = GetParam();
        return place.wait ? DataMgr::Instance().main.dataItem.noadsCooltimes[static_cast<int>(*place.wait)] : 0;
    }
};

void PrintTo(const AdPlace& place, std::ostream* out) {
    *out << place.name;
}

std::string PlaceName(const testing::TestParamInfo<AdPlace>& info) {
    return info.param.name;
}

}  // namespace

// A watched ad pays the placement's reward once, is logged under the placement's name, and starts no wait.
TEST_P(AdPlacementTest, AWatchedAdPaysAndIsLogged) {
    const AdPlace& place = GetParam();
    GoToButton("");
    Play("tap " + place.button + "\nwait 1\nexpect shown houseAd\nwait 4.5\nexpect hidden houseAd");
    Play(place.paid);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_LE(Wait(), 0);
    if (place.cover) Play("expect hidden " + std::string(place.cover));
}

// Offline no ad loads: the button does nothing, says nothing and stays where it was.
TEST_P(AdPlacementTest, OfflineTheButtonDoesNothing) {
    const AdPlace& place = GetParam();
    GoToButton("net down", true);
    Play("tap " + place.button + "\nwait 1\nexpect hidden houseAd\nexpect shown " + place.button);
    Play("wait 5\nexpect hidden houseAd");
    EXPECT_EQ(Rewards(), 0);
}

// A player without ads has the reward at once, unlogged; five placements then make him wait ten minutes.
TEST_P(AdPlacementTest, WithoutAdsTheRewardComesAtOnce) {
    const AdPlace& place = GetParam();
    GoToButton("set noads bool true");
    Play("tap " + place.button + "\nexpect hidden houseAd");
    Play(place.paid);
    EXPECT_EQ(Rewards(), 0);
    if (place.wait) {
        EXPECT_GT(Wait(), 590);
    }
    if (place.cover) Play("expect shown " + std::string(place.cover));
}

TEST(AdPlaceTest, EveryPlacementIsPlayed) {
    EXPECT_EQ(std::ssize(AdPlaces()), AD_TYPE_COUNT - 1);
}

INSTANTIATE_TEST_SUITE_P(Every, AdPlacementTest, testing::ValuesIn(AdPlaces()), PlaceName);

using AdWaitTest = TownVisitTest;

// The theatre's visit ends with its reward, so its wait shows on the next day's visit.
TEST_F(AdWaitTest, WithoutAdsTheTheatreButtonWaitsIntoTheNextDay) {
    StartAfterIntro("set noads bool true");
    Enter("theater");
    Play("tap btn_showAds\ntap btn_defaultPopupYes\nwait 1\nkey back\ntap btn_nextDay\ntap btn_usePopupYes\nwait 3");
    Enter("theater");
    Play("expect text btn_showAds/cover 09:5\nwait 600");
    Play("expect hidden btn_showAds/cover\ntap btn_showAds\nexpect text defaultPopup 1 mana");
}

#include <charconv>
#include <functional>

#include "core/data_mgr.h"
#include "minigames/pccafe/mini_game.h"
#include "minigames/runner/running_game.h"
#include "playtest/nodes.h"
#include "support/game_test.h"
#include "support/playing_well.h"

// What the screen has given is in the store by the time the player sees it, with what it cost: however the game ends
// then, both sides are there at the next start, and are not given again.

namespace {

/// What a player does: lines of script, or a player written out for a game that takes an eye for the board.
struct Step {
    Step(const char* lines) : lines(lines) {}
    Step(std::string lines) : lines(std::move(lines)) {}
    Step(void (*hand)(Player&)) : hand(hand) {}

    std::string lines;
    void (*hand)(Player&) = nullptr;
};

/// `expect key` lines. Where chance decides the result, they are worked out from the screen that shows it.
struct Expected {
    Expected(const char* lines) : read([text = std::string(lines)] { return text; }) {}
    Expected(std::string (*read)()) : read(read) {}

    std::function<std::string()> read;
};

struct Kept {
    const char* name;
    /// `set` lines, before a start as a player who has seen the intro.
    std::string setUp;
    /// Through the real buttons, up to the screen that shows what was given.
    std::vector<Step> play;
    /// "quit" or "kill".
    const char* end;
    /// Read while that screen shows; the store holds it after the end.
    Expected expect;
    /// What a later start shows of it.
    std::string later = {};
    /// A second of play changes none of it, so a later start and a quit must leave it as it was: nothing is given
    /// twice.
    bool once = false;
};

std::string Exact(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string Exact(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

double PerTap() {
    return DataMgr::Instance().GetTotalCashPerTab();
}

int ShownInt(std::string_view query) {
    return std::stoi(TextOf(ShownNode(query)));
}

int ShownSeconds(std::string_view query) {
    const std::string clock = TextOf(ShownNode(query));
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

/// From the main screen into a building, through its entry story if one plays.
std::string Enter(const std::string& building) {
    return "tap tab_town\nwait 0.5\ntap map_" + building + "\ntap enterMenu/btn_yes\nwait 0.5\n" +
           "if shown townCartoon/btn_skip tap townCartoon/btn_skip";
}

/// A company owned at its start price, at its first invest level.
const char* const OWNED_COMPANY =
    "set wealthCompanyState0 int 1\nset wealthCompanyCurrentCost0 double 2e13\nset investLevel0 int 1\n";

// The mini-games' results. Each game here is a first one, so a new best that doubles the pay. Cash starts at 1000.

const std::vector<Step> COIN_RAIN{Enter("pcCafe") + "\ntap btn_miniGame1\ntap btn_start", ChaseCoins,
                                  "expect text textPopup new best"};
std::string CoinRainKept() {
    const int caught = ShownInt("leagueOverwatchLegend/txt_score");
    return "expect key leagueOverwatchLegendBestScore " + std::to_string(caught) + "\nexpect key cash " +
           Exact(1000 + caught * 2 * PerTap());
}

const std::vector<Step> BOOKWORM{Enter("pcCafe") + "\ntap btn_miniGame2", OpenTheCoinBooks, "expect text textPopup 20"};
std::string BookwormKept() {
    return "expect key findCoinBestScore 20\nexpect key cash " + Exact(1000 + 2 * 100 * PerTap());
}

const std::vector<Step> BILLION_DASH{Enter("pcCafe") + "\ntap btn_miniGame3", TapTheSumsInOrder,
                                     "expect text textPopup new best"};
std::string BillionDashKept() {
    const int seconds = ShownSeconds("findCosts/txt_timer");
    return "expect key findCostBestTime " + std::to_string(seconds) + "\nexpect key cash " +
           Exact(1000 + 2 * TimedRewardTaps(seconds) * PerTap());
}

const std::vector<Step> CARD_PAIRS{Enter("pcCafe") + "\ntap btn_miniGame4\ntap btn_start\nwait 1.1", MatchAllPairs,
                                   "expect text textPopup new best"};
std::string CardPairsKept() {
    const int seconds = ShownSeconds("matchGame/txt_timer");
    return "expect key matchGameBestTime " + std::to_string(seconds) + "\nexpect key cash " +
           Exact(1000 + 2 * TimedRewardTaps(seconds) * PerTap());
}

const std::vector<Step> PARK_RUN{Enter("park") + "\ntap btn_startRunning\ntap RunningGame/btn_gameStart\nwait 12",
                                 "expect text defaultPopup new best bonus"};
std::string ParkRunKept() {
    const float metres = Matches("RunningGame").front()->Get<RunningGame>()->score;
    return "expect key parkGameBestScore " + Exact(metres) + "\nexpect key cash " + Exact(1000 + metres * 2 * PerTap());
}

const std::vector<Step> BELT_TEST{Enter("martialGym") + "\ntap btn_test", StrikeEveryBoard,
                                  "expect text defaultPopup Yellow Belt"};
constexpr const char* BELT_KEPT = "expect key martialBelt 1\nexpect key martialGymAttendNum 11\nexpect key mana 8";
constexpr const char* BELT_SET_UP = "set martialGymAttendNum int 10\nset mana int 5";

const std::vector<Kept>& Cases() {
    static const std::vector<Kept> cases{
        {"coinRainQuit", "set cash double 1000", COIN_RAIN, "quit", CoinRainKept, "", true},
        {"coinRainKill", "set cash double 1000", COIN_RAIN, "kill", CoinRainKept, "", true},
        {"bookwormQuit", "set cash double 1000", BOOKWORM, "quit", BookwormKept, "", true},
        {"bookwormKill", "set cash double 1000", BOOKWORM, "kill", BookwormKept, "", true},
        {"billionDashQuit", "set cash double 1000", BILLION_DASH, "quit", BillionDashKept, "", true},
        {"billionDashKill", "set cash double 1000", BILLION_DASH, "kill", BillionDashKept, "", true},
        {"cardPairsQuit", "set cash double 1000", CARD_PAIRS, "quit", CardPairsKept, "", true},
        {"cardPairsKill", "set cash double 1000", CARD_PAIRS, "kill", CardPairsKept, "", true},
        {"parkRunQuit", "set cash double 1000", PARK_RUN, "quit", ParkRunKept, "", true},
        {"parkRunKill", "set cash double 1000", PARK_RUN, "kill", ParkRunKept, "", true},
        {"beltTestQuit", BELT_SET_UP, BELT_TEST, "quit", BELT_KEPT, "", true},
        {"beltTestKill", BELT_SET_UP, BELT_TEST, "kill", BELT_KEPT, "", true},

        // A wait ended for mana: the payment and the wait's end are one trade.
        {"parkingWaitSkippedForMana",
         "set carState0 int 1\nset mana int 1",
         {Enter("ParkingLot") +
          "\ntap btn_parking\nwait 1\ntap m_TopBackBar/btn_close\ntap btn_parking\ntap btn_skipWithMana\n"
          "expect hidden btn_parking/m_lock"},
         "kill",
         "expect key mana 0\nexpect key ParkingRemainTime \"\""},
        {"drivingWaitSkippedForMana",
         "set carState0 int 1\nset mana int 1",
         {Enter("ParkingLot") +
          "\ntap btn_drive\ntap m_TopBackBarFor_Drive/btn_close\ntap btn_drive\ntap btn_skipWithMana\n"
          "expect hidden btn_drive/m_lock_2"},
         "kill",
         "expect key mana 0\nexpect key DrivingRemainTime \"\""},

        // Two ripe plots picked at once: each popup pays its own harvest, and each plot is sown again.
        {"twoPlotsHarvestedTogether",
         "set openPlants1 int 1\nset currentTime0 int 7\nset currentTime1 int 7\nset isMenuDones16 bool false",
         {Enter("farm") +
          "\ntap btn_farm\ntap plants0/btn_reward\ntap plants1/btn_reward\nwait 0.7\ntap btn_defaultPopupYes\n"
          "wait 0.3\ntap btn_defaultPopupYes\nexpect hidden defaultPopup"},
         "kill",
         "expect key currentTime0 0\nexpect key currentTime1 0"},

        // The catch of a finished game; the aquarium opens only to a player who has a fish.
        {"fishingCatch",
         "",
         {Enter("River") + "\ntap River/btn_PlayFishing\ntap fishingGame/btn_PlayFishing\n"
                           "repeat 2000 if shown btn_Cast tap btn_Cast\nexpect shown m_GetTotal"},
         "kill",
         "",
         "tap tab_town\nwait 0.5\ntap map_Aquarium\nexpect shown enterMenu/btn_yes"},

        // Leaving a game starts its replay wait; a power cut must not make it a free replay.
        {"parkingWait",
         "set carState0 int 1",
         {Enter("ParkingLot") + "\ntap btn_parking\nwait 1\ntap m_TopBackBar/btn_close"},
         "kill",
         "",
         Enter("ParkingLot") + "\nexpect shown btn_parking/m_lock"},
        {"drivingWait",
         "set carState0 int 1",
         {Enter("ParkingLot") + "\ntap btn_drive\ntap m_TopBackBarFor_Drive/btn_close"},
         "kill",
         "",
         Enter("ParkingLot") + "\nexpect shown btn_drive/m_lock_2"},

        {"gymAttendance",
         "",
         {Enter("martialGym") + "\ntap btn_kick\nexpect text txt_attendNum 1"},
         "kill",
         "expect key martialGymAttendNum 1"},
        // The item comes with a stat point.
        {"gymItem",
         "",
         {Enter("martialGym") + "\ntap btn_kick\ntap btn_getItem\nexpect shown defaultPopup"},
         "kill",
         "expect key martialGymAttendNum 1\nexpect key extraPoint 11"},

        {"goldBuffAd",
         "",
         {"tap btn_goldBuff\ntap btn_watchAd\nwait 5.5\nexpect text goldBuffPopup/txt_time 10:00"},
         "kill",
         "expect key goldBuffAdCnt 1\nexpect key goldBuffTime 600"},
        // Its first second is counted as it shows, and one more passes after the start.
        {"autoTouchAd",
         "",
         {"tap btn_autoTouch\nwait 5.5\nexpect text autoTouch/txt_time 10:00"},
         "kill",
         "",
         "expect text autoTouch/txt_time 09:58"},

        {"companyBought",
         "set cash double 2.5e13",
         {"tap tab_company\ntap company/0/image_buy\ntap btn_skip"},
         "kill",
         "expect key cash 5e12\nexpect key wealthCompanyState0 1\nexpect key investLevel0 1"},
        {"companyInvestedIn",
         std::string(OWNED_COMPANY) + "set cash double 3e12",
         {"tap tab_company\ntap company/0/btn_invest\nexpect text company/0/txt_title Lv 2"},
         "kill",
         "expect key cash 1e12\nexpect key investLevel0 2\nexpect key wealthCompanyCurrentCost0 2.2e13"},
        {"companySold",
         std::string(OWNED_COMPANY) + "set cash double 0",
         {"tap tab_company\ntap company/0/image_buy\nexpect shown company/0/image_cool"},
         "kill",
         "expect key cash 2e13\nexpect key wealthCompanyState0 2\nexpect key investLevel0 0"},
        {"countryTaxCollected",
         "set totalTax double 1000",
         {"tap tab_country\ntap btn_getTax\ntap btn_countryPopupYes1\nexpect text defaultPopup 1K"},
         "kill",
         "expect key cash 1000\nexpect key totalTax 0"},
        {"donationHallUnlocked",
         "set cash double 1500000",
         {"tap tab_town\nwait 0.5\ntap map_donate"},
         "kill",
         "expect key cash 500000\nexpect key buyFood true"},

        {"musicSwitchedOff",
         "",
         {"tap btn_option\ntap btn_bgSound\nexpect text btn_bgSound Off"},
         "kill",
         "expect key bgSoundOn false"},
        {"effectsSwitchedOff",
         "",
         {"tap btn_option\ntap btn_effectSound\nexpect text btn_effectSound Off"},
         "kill",
         "expect key effectSoundOn false"},
    };
    return cases;
}

class KeptAcrossKillTest : public GameTest, public testing::WithParamInterface<Kept> {};

void PrintTo(const Kept& kept, std::ostream* out) {
    *out << kept.name;
}

std::string CaseName(const testing::TestParamInfo<Kept>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(KeptAcrossKillTest, BothSidesAreInTheStoreAndNothingIsGivenTwice) {
    const Kept& kept = GetParam();
    StartAfterIntro(kept.setUp);
    for (const Step& step : kept.play) step.hand ? step.hand(player) : Play(step.lines);
    const std::string expect = kept.expect.read();
    Play(kept.end);
    Play(expect);
    // A later start shows it, and nothing comes back to be given again.
    Play("start\nwait 1\nexpect hidden textPopup\nexpect hidden defaultPopup");
    Play(kept.later);
    Play("quit");
    if (kept.once) Play(expect);
}

INSTANTIATE_TEST_SUITE_P(Every, KeptAcrossKillTest, testing::ValuesIn(Cases()), CaseName);

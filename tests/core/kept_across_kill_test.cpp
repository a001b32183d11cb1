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
    /// Read while that screen shows; it must hold after the end, and after a start and a quit.
    Expected expect;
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
    return "tap tab_town\ntap map_" + building + "\ntap enterMenu/btn_yes\nwait 0.5\n" +
           "if shown townCartoon/btn_skip tap townCartoon/btn_skip";
}

// The games' results. Each game here is a first one, so a new best that doubles the pay. Cash starts at 1000.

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
        {"coinRainQuit", "set cash double 1000", COIN_RAIN, "quit", CoinRainKept},
        {"coinRainKill", "set cash double 1000", COIN_RAIN, "kill", CoinRainKept},
        {"bookwormQuit", "set cash double 1000", BOOKWORM, "quit", BookwormKept},
        {"bookwormKill", "set cash double 1000", BOOKWORM, "kill", BookwormKept},
        {"billionDashQuit", "set cash double 1000", BILLION_DASH, "quit", BillionDashKept},
        {"billionDashKill", "set cash double 1000", BILLION_DASH, "kill", BillionDashKept},
        {"cardPairsQuit", "set cash double 1000", CARD_PAIRS, "quit", CardPairsKept},
        {"cardPairsKill", "set cash double 1000", CARD_PAIRS, "kill", CardPairsKept},
        {"parkRunQuit", "set cash double 1000", PARK_RUN, "quit", ParkRunKept},
        {"parkRunKill", "set cash double 1000", PARK_RUN, "kill", ParkRunKept},
        {"beltTestQuit", BELT_SET_UP, BELT_TEST, "quit", BELT_KEPT},
        {"beltTestKill", BELT_SET_UP, BELT_TEST, "kill", BELT_KEPT},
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
    // Nothing comes back to be given again: no popup, and the store as it was.
    Play("start\nwait 1\nexpect hidden textPopup\nexpect hidden defaultPopup\nquit");
    Play(expect);
}

INSTANTIATE_TEST_SUITE_P(Every, KeptAcrossKillTest, testing::ValuesIn(Cases()), CaseName);

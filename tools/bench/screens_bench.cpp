#include <sstream>
#include <thread>

#include "bench/bench.h"
#include "platform/input/input.h"
#include "playtest/nodes.h"
#include "playtest/script.h"

namespace {

/// A screen, and the script lines that bring a game with money and a fish to spare to it.
struct Screen {
    const char* name;
    std::vector<const char*> way;
};

constexpr const char* TOWN = "tap tab_town";
constexpr const char* ENTER = "if shown enterMenu/btn_yes tap enterMenu/btn_yes";
constexpr const char* SKIP_WELCOME = "if shown townCartoon/btn_skip tap townCartoon/btn_skip";

const std::vector<Screen> SCREENS = {
    {"TheBeggarTab", {"tap tab_beggar"}},
    {"ThePartTimersTab", {"tap tab_alba"}},
    {"TheAssetsTab", {"tap tab_wealth"}},
    {"TheCompaniesTab", {"tap tab_company"}},
    {"TheCountriesTab", {"tap tab_country"}},
    {"TheShopTab", {"tap tab_item"}},
    {"TheClawMachineTab", {"tap tab_doll"}},
    {"TheDancesTab", {"tap tab_danceskin"}},
    {"TheTownMap", {TOWN}},
    {"TheTheatreFilm", {TOWN, "tap map_theater", ENTER, "wait 0.5", SKIP_WELCOME, "tap btn_showMovie"}},
    {"TheAquariumTank", {TOWN, "tap map_Aquarium", ENTER, "wait 0.5", SKIP_WELCOME, "tap btn_openAquarium"}},
    {"TheGymPractice",
     {TOWN, "tap map_martialGym", ENTER, "wait 0.5", SKIP_WELCOME, "tap btn_training", "wait 0.5",
      "tap martialTest/btn_gameStart"}},
    {"TheParkRun",
     {TOWN, "tap map_park", ENTER, "wait 0.5", SKIP_WELCOME, "tap btn_startRunning", "wait 0.5",
      "tap RunningGame/btn_gameStart"}},
    {"TheRiverFishing",
     {TOWN, "tap map_River", ENTER, "wait 0.5", SKIP_WELCOME, "tap River/btn_PlayFishing", "wait 0.5",
      "tap fishingGame/btn_PlayFishing", "wait 1", "tap btn_Cast"}},
};

/// Frames measured on each screen: three seconds, within every mini-game's play.
constexpr int FRAMES = 180;

void StartWithMoney(Player& player) {
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        store.Set("cash", 1e7);
        store.Set("RedFish", 3);
    });
    player.Start();
    player.Wait(1s);
}

void Play(Player& player, const std::vector<const char*>& lines) {
    std::ostringstream printed;
    Script script(player, printed);
    for (const char* line : lines) script.Run(line);
}

void GoTo(Player& player, const Screen& screen) {
    StartWithMoney(player);
    Play(player, screen.way);
    player.Wait(1s);
}

void OwnWorkOn(benchmark::State& state, const Screen& screen) {
    Player player;
    GoTo(player, screen);
    MeasureOwnWork(state, player);
}

void WholeFrameOn(benchmark::State& state, const Screen& screen) {
    Player player;
    GoTo(player, screen);
    WholeFrameAgainstBareSdl(state, player);
}

/// No player taps sooner than this after the game first shows. What the game rasterises ahead has this long, and
/// is taken in by one of the frames drawn meanwhile.
constexpr auto FIRST_LOOK = 500ms;

/// Plays and draws frames at 60 a second, as the window does, for the player's first look.
void LookFirst(Player& player) {
    const auto end = std::chrono::steady_clock::now() + FIRST_LOOK;
    while (std::chrono::steady_clock::now() < end) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
        player.Wait(FRAME);
        player.Screen().Draw(Scene::Instance());
        std::this_thread::sleep_until(next);
    }
}

/// Times, in a game just started, with the player's first look taken and then `lines` played and looked at, the tap
/// on `button` and the frame that shows what it opens; its pictures are rasterised then for the first time, but for
/// those rasterised ahead. Reports the median too, since one slow opening among few moves the mean.
void TimeOpening(benchmark::State& state, const std::vector<const char*>& lines, std::string_view button) {
    std::vector<double> times;
    for (auto _ : state) {
        Player player;
        StartWithMoney(player);
        LookFirst(player);
        if (!lines.empty()) {
            Play(player, lines);
            LookFirst(player);
        }
        const Vec2 point = Reach(ShownNode(button)).value();
        times.push_back(MillisecondsOf([&] {
            player.Touch(point);
            player.Screen().Draw(Scene::Instance());
        }));
        state.SetIterationTime(times.back() / 1000);
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
}

/// From the tap that opens the screen to the frame that shows it. Only the screens opened with one tap.
void Opening(benchmark::State& state, const Screen& screen) {
    TimeOpening(state, {}, std::string_view(screen.way.front()).substr(4));
}

/// Times each frame of a finger that drags a tab's list up by several screens, the tab opened for the first time
/// and looked at first, as a player scrolls it: what comes into view is rasterised then, but for what was made ahead.
void ScrollingOn(benchmark::State& state, const Screen& screen) {
    std::vector<double> worst;
    for (auto _ : state) {
        Player player;
        StartWithMoney(player);
        LookFirst(player);
        Play(player, screen.way);
        LookFirst(player);
        std::vector<double> frames;
        const auto frame = [&] {
            frames.push_back(MillisecondsOf([&] {
                player.Wait(FRAME);
                player.Screen().Draw(Scene::Instance());
            }));
        };
        constexpr float FROM = -500, TO = 500;
        constexpr int STROKE_FRAMES = 60;
        for (int stroke = 0; stroke < 3; ++stroke) {
            Input::Instance().Press(0, {0, FROM});
            for (int step = 1; step <= STROKE_FRAMES; ++step) {
                Input::Instance().Move(0, {0, FROM + (TO - FROM) * step / STROKE_FRAMES});
                frame();
            }
            Input::Instance().Release(0, {0, TO});
            for (int step = 0; step < 30; ++step) frame();
        }
        worst.push_back(std::ranges::max(frames));
        state.SetIterationTime(worst.back() / 1000);
    }
    std::ranges::sort(worst);
    state.counters["median_worst_ms"] = worst[worst.size() / 2];
}

/// The buildings with a door, by their places on the map.
constexpr const char* BUILDINGS[] = {
    "map_todayAcademy", "map_airport", "map_Aquarium",    "map_bank",    "map_cafe",  "map_superMarket",
    "map_fortune",      "map_farm",    "map_hospital",    "map_library", "map_mall",  "map_School",
    "map_CarShowroom",  "map_theater", "map_martialGym",  "map_park",    "map_River", "map_ParkingLot",
    "map_pcCafe",       "map_Ssah",    "map_todayLottery"};

/// From the tap on the door's yes to the frame that shows the building, the door shown for the player's first look.
void OpeningBuilding(benchmark::State& state, const std::string& building) {
    const std::string tap = "tap " + building;
    TimeOpening(state, {TOWN, tap.c_str()}, "enterMenu/btn_yes");
}

const bool REGISTERED = [] {
    for (const Screen& screen : SCREENS) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("OwnWorkOn" + name).c_str(), OwnWorkOn, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(FRAMES);
        benchmark::RegisterBenchmark(("WholeFrameOn" + name).c_str(), WholeFrameOn, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(FRAMES);
        if (screen.way.size() == 1) {
            benchmark::RegisterBenchmark(("Opening" + name).c_str(), Opening, screen)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(5);
            benchmark::RegisterBenchmark(("Scrolling" + name).c_str(), ScrollingOn, screen)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
        }
    }
    for (const std::string building : BUILDINGS) {
        benchmark::RegisterBenchmark(("OpeningThe" + building.substr(4)).c_str(), OpeningBuilding, building)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    return true;
}();

}  // namespace

#include "bench/bench.h"
#include "minigames/pccafe/coin_catch.h"
#include "playtest/nodes.h"
#include "town/scene_town.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// The computer cafe's coin rain at its thickest: every coin of the pool falling, and the can after the finger.
void OwnWorkCatchingTheCoinRain(benchmark::State& state) {
    Player player;
    player.WithStore([](Store& store) { store.Set("introActive", true); });
    player.Start();
    SceneTown& town = SceneTown::Instance();
    PopupMgr::Instance().AddPopup(town.GetNode());
    town.ChangeMenu(eTOWN_MENU::pcCafe);
    auto& rain = *Matches("leagueOverwatchLegend").at(0)->Get<LeagueOverwatchLegend>();
    rain.CreateGame();
    player.Touch({0, -200});
    player.Wait(1s);

    int frame = 0;
    MeasureOwnWork(state, player, [&] { rain.touchPos = {(frame++ % 120 - 60) * 5.f, -200}; });
}
BENCHMARK(OwnWorkCatchingTheCoinRain)->Unit(benchmark::kMillisecond)->Iterations(480);

}  // namespace

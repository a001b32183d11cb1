/*
 * Measures the game's own work per frame in the garden, with every plot planted through the store
 * before the start. The town is opened and switched to its farm, the farm is brought up to date,
 * and a second passes before the measuring begins.
 */
#include "bench/bench.h"
#include "town/farm/scene_town_farm.h"
#include "town/scene_town.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// Four trees swaying at once, one of them throwing off its fruit now and then.
void OwnWorkTendingTheGarden(benchmark::State& state) {
    Player player;
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        for (int plot = 0; plot < DataFarm::plantsLength; ++plot) {
            store.Set("openPlants" + std::to_string(plot), 1);
            // Gives the plots different values: 1, 3, 5 and 7.
            store.Set("currentTime" + std::to_string(plot), 2 * plot + 1);
        }
    });
    player.Start();
    SceneTown& town = SceneTown::Instance();
    PopupMgr::Instance().AddPopup(town.GetNode());
    town.ChangeMenu(eTOWN_MENU::farm);
    auto& farm = *town.Panel(eTOWN_MENU::farm)->GetNode().Get<SceneTown_Farm>();
    farm.SetActiveFarm(false);
    farm.CheckLockToFarm();
    player.Wait(1s);

    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        // First fires on the 90th frame, so 33 times in 3000.
        if (++frame % 90 == 0) farm.plantsArr[3]->animator->SetTrigger("Harvest");
    });
}
BENCHMARK(OwnWorkTendingTheGarden)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

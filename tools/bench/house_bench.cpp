/*
 * Measures the game's own work per frame while the list of house items scrolls from end to end and
 * back. The list is opened and given a second to settle first.
 */
#include "bench/bench.h"
#include "platform/widgets/scroll_view.h"
#include "town/house/scene_town_house.h"
#include "ui/bottom_bar.h"
#include "ui/tab_btns.h"
#include "ui/ui_mgr.h"

namespace {

void OwnWorkScrollingTheHouseItems(benchmark::State& state) {
    constexpr float UNITS_PER_FRAME = 40;
    Player player;
    player.WithStore([](Store& store) { store.Set("introActive", true); });
    player.Start();
    UIMgr::Instance().bottomBar->OnClickHouse();
    SceneTown_House::Instance().ShowItemList();
    player.Wait(1s);

    ScrollView& list = *SceneTown_House::Instance().tabs->_scrollRect;
    const int framesPerSweep = static_cast<int>(list.Content()->size.y / UNITS_PER_FRAME);
    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        // Whole sweeps alternate: even ones go down, odd ones up, each lasting as many frames as
        // the content needs at 40 units a frame.
        const bool down = frame++ / framesPerSweep % 2 == 0;
        list.ScrollBy({0, down ? UNITS_PER_FRAME : -UNITS_PER_FRAME});
    });
}
BENCHMARK(OwnWorkScrollingTheHouseItems)->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace

/*
 * Measures the game's own work per frame while the donation hall's list is swept down and up
 * without a pause, in a game given plenty of cash before it starts.
 */
#include "bench/bench.h"
#include "mainscreen/scene_main.h"
#include "platform/widgets/scroll_view.h"
#include "town/scene_town.h"
#include "town/town_panel.h"

namespace {

// The hall rechecks every row's tint and its totals at each tap and income tick, while the list scrolls.
void OwnWorkScrollingTheDonationHall(benchmark::State& state) {
    constexpr float UNITS_PER_FRAME = 40;
    Player player;
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        store.Set("buyFood", true);
        store.Set("cash", 1e12);
    });
    player.Start();
    SceneMain::Instance().OnClickTown();
    SceneTown::Instance().ChangeMenu(eTOWN_MENU::donate);
    player.Wait(1s);

    ScrollView& list = *SceneTown::Instance().Panel(eTOWN_MENU::donate)->GetNode().GetAll<ScrollView>().front();
    const int framesPerSweep = static_cast<int>(list.Content()->size.y / UNITS_PER_FRAME);
    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        // Turns round after each full sweep: with content 4000 units high a sweep is 100 frames,
        // so frames 0 to 99 go down and 100 to 199 up. The content must be at least 40 units high,
        // since the sweep's length is a divisor.
        const bool down = frame++ / framesPerSweep % 2 == 0;
        list.ScrollBy({0, down ? UNITS_PER_FRAME : -UNITS_PER_FRAME});
    });
}
BENCHMARK(OwnWorkScrollingTheDonationHall)->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace

#include "bench/bench.h"
#include "minigames/stacking/ssah_game.h"
#include "playtest/nodes.h"
#include "town/scene_town.h"
#include "town/venues/ssah.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr int PILE = 30;

/// The stacking hall with thirty things at rest, on the plinth or, where they slid off, on a floor laid under it, and
/// each new one dropped as soon as it hangs.
void OwnWorkWithAPileOfThirty(benchmark::State& state) {
    Player player;
    player.WithStore([](Store& store) { store.Set("introActive", true); });
    player.Start();
    SceneTown& town = SceneTown::Instance();
    PopupMgr::Instance().AddPopup(town.GetNode());
    town.ChangeMenu(eTOWN_MENU::Ssah);
    auto& hall = *static_cast<SceneTown_Ssah*>(town.Panel(eTOWN_MENU::Ssah));
    hall.OnClickGamePlay();
    SsahSsahSsah& game = *hall._ssah;
    // Nothing that falls ends this game; it lands on the floor and rests there.
    game.deathLine = -1e9f;
    Node& floor = game.world->AddChild("floor", false);
    floor.position = {0, -14};
    floor.Add<Body>(BodySpec{.kind = BodySpec::Kind::Static, .shapes = {BoxShape{{200, 2}, {}}}});
    floor.Show();
    for (int wait = 0; static_cast<int>(game.objects.size()) < PILE && wait < 3000; ++wait) {
        game.ObjectDown();
        player.Wait(100ms);
    }
    MeasureOwnWork(state, player, [&] { game.ObjectDown(); });
    state.counters["things"] = static_cast<double>(game.objects.size());
}
BENCHMARK(OwnWorkWithAPileOfThirty)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

/*
 * Measures the main screen with everyone hired, in its plain state and in its heavier ones: a
 * fever, the dance tab and the big boosts. One benchmark takes the game's own work alone, others
 * set whole frames against bare SDL, and the last sets a full save against bare SQLite. They share
 * one start, which fills the store before the game reads it.
 */
#include "bench/bench.h"
#include "core/data_mgr.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/shop/shop_tab.h"
#include "platform/base/strings.h"

namespace {

void StartWithEveryoneHired(Player& player) {
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) store.Set(Indexed("albaLevel", i), 30);
    });
    player.Start();
    // A second passes so that the start itself is not measured.
    player.Wait(1s);
}

/// Taps ten times a second.
void TapNowAndThen() {
    // Game time decides, not a frame count: the tap comes only in frames that fall exactly on a
    // tenth of a second.
    if (Scene::Instance().Now() % 100ms != 0s) return;
    Input::Instance().Press(0, {100, 100});
    Input::Instance().Release(0, {100, 100});
}

void OwnWorkWithTwentyDancers(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    MeasureOwnWork(state, player, TapNowAndThen);
}
BENCHMARK(OwnWorkWithTwentyDancers)->Unit(benchmark::kMillisecond)->Iterations(6000);

void MeasureWholeFrames(benchmark::State& state, Player& player) {
    WholeFrameAgainstBareSdl(state, player, TapNowAndThen);
}

void WholeFrameWithTwentyDancers(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    MeasureWholeFrames(state, player);
}
BENCHMARK(WholeFrameWithTwentyDancers)->Unit(benchmark::kMillisecond)->Iterations(300);

void WholeFrameInAFever(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    Fever& fever = *SceneMain::Instance().fever;
    while (!fever.isFever) fever.AddFeverNumber();
    MeasureWholeFrames(state, player);
}
BENCHMARK(WholeFrameInAFever)->Unit(benchmark::kMillisecond)->Iterations(300);

void WholeFrameOfTheDanceTab(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    SceneMain::Instance().ChangeMenu(eMENU::danceskin);
    MeasureWholeFrames(state, player);
}
BENCHMARK(WholeFrameOfTheDanceTab)->Unit(benchmark::kMillisecond)->Iterations(300);

void WholeFrameWithBothBigBoosts(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    auto& shop = static_cast<SceneMain_Item&>(*SceneMain::Instance().Tab(eMENU::item));
    for (const Boost& boost : BOOSTS) {
        if (boost.big) shop.BuyItem(boost);
    }
    MeasureWholeFrames(state, player);
}
BENCHMARK(WholeFrameWithBothBigBoosts)->Unit(benchmark::kMillisecond)->Iterations(300);

void WholeSaveAgainstBareSqlite(benchmark::State& state) {
    Player player;
    StartWithEveryoneHired(player);
    // Counted after the start, so the bare table gets as many rows as the game's store really
    // holds.
    const int keys = static_cast<int>(Store::Instance().Values().size());
    BareSqlite bare(keys);
    const auto ours = [&] {
        // The clock and the cash both move on before each save, so no save finds everything as the
        // last one left it.
        player.device.uptime += 1s;
        DataMgr::Instance().cash += 1;
        DataMgr::Instance().Save();
    };
    // The bare side rewrites all its rows in one transaction.
    CompareWithBare(state, ours, [&] { bare.Commit(keys); });
    state.counters["keys"] = keys;
}
BENCHMARK(WholeSaveAgainstBareSqlite)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

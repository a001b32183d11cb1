/*
 * Measures the game's own work per frame while the market's list of countries scrolls, for a
 * player who owns everything. The store is filled before the start, the countries tab is opened,
 * and the list gets a second to settle before it is swept down and up in turn.
 */
#include "bench/bench.h"
#include "collections/market/asset.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "platform/widgets/scroll_view.h"

namespace {

void OwnEverything(Store& store) {
    const int owned = Asset::OWNED;
    store.Set("introActive", true);
    for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) store.Set(Indexed("albaLevel", i), 30);
    for (int kind = 0; kind < DataWealth::WEALTH_CNT; ++kind) {
        // Each kind has its own number of items, so the inner limit is looked up by kind.
        for (int i = 0; i < DataWealth::WEALTH_MAX_NUM[kind]; ++i) store.Set(Indexed("wealthState", kind, i), owned);
    }
    for (int i = 0; i < DataCompany::WEALTH_COMPANY_MAX_NUM; ++i) store.Set(Indexed("wealthCompanyState", i), owned);
    for (int i = 0; i < DataCountry::COUNTRY_MAX_NUM; ++i) store.Set(Indexed("countryState", i), owned);
}

void OwnWorkScrollingTheCountries(benchmark::State& state) {
    constexpr float UNITS_PER_FRAME = 40;
    Player player;
    player.WithStore(OwnEverything);
    player.Start();
    SceneMain::Instance().ChangeMenu(eMENU::country);
    player.Wait(1s);

    ScrollView& list = *SceneMain::Instance().Tab(eMENU::country)->GetNode().GetAll<ScrollView>().front();
    // Frames for one way through the list: a content 6000 units high gives 150, so the direction
    // turns every 150 frames.
    const int framesPerSweep = static_cast<int>(list.Content()->size.y / UNITS_PER_FRAME);
    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        const bool down = frame++ / framesPerSweep % 2 == 0;
        list.ScrollBy({0, down ? UNITS_PER_FRAME : -UNITS_PER_FRAME});
    });
}
BENCHMARK(OwnWorkScrollingTheCountries)->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace

/*
 * Measures the game's own work per frame while the list of country cards scrolls up and down
 * without a pause. The cards are unlocked in the store before the start, the album is opened at
 * its countries tab, and a second passes so that the opening stays out of the figures.
 */
#include "bench/bench.h"
#include "collections/cards/card.h"
#include "core/records/data_country.h"
#include "platform/base/strings.h"
#include "platform/widgets/scroll_view.h"
#include "ui/bottom_bar.h"
#include "ui/tab_btns.h"
#include "ui/ui_mgr.h"

namespace {

void OwnWorkScrollingTheCountryCards(benchmark::State& state) {
    constexpr float UNITS_PER_FRAME = 40;
    Player player;
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        for (int i = 0; i < DataCountry::COUNTRY_MAX_NUM; ++i) store.Set(Indexed("isUnlockCartoon", 21, i), true);
    });
    player.Start();
    BottomBar& bar = *UIMgr::Instance().bottomBar;
    bar.OnClickCard();
    TabBtns& tabs = *bar.card->GetNode().GetAll<TabBtns>().front();
    // The tab is looked up by the name of its content, and its distance from the beginning is the
    // index to click.
    const auto countries = std::ranges::find(tabs._tabBtns, "countries", [](auto& tab) { return tab._content->name; });
    tabs.OnClickTabBtn(static_cast<int>(countries - tabs._tabBtns.begin()));
    player.Wait(1s);

    ScrollView& list = *tabs._scrollRect;
    const int framesPerSweep = static_cast<int>(list.Content()->size.y / UNITS_PER_FRAME);
    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        // The direction turns after each sweep: a content 8000 units high takes 200 frames down,
        // then 200 up.
        const bool down = frame++ / framesPerSweep % 2 == 0;
        list.ScrollBy({0, down ? UNITS_PER_FRAME : -UNITS_PER_FRAME});
    });
}
BENCHMARK(OwnWorkScrollingTheCountryCards)->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace

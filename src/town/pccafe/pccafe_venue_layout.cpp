/*
 * Builds the cafe's panel with its games on it, then gives each game a button and records the two
 * together as a seat. The games' nodes also go into cafe.contents, in the same order as the seats.
 */
#include <algorithm>

#include "town/pccafe/coin_catch.h"
#include "town/pccafe/match_game.h"
#include "town/pccafe/mini_game.h"
#include "town/pccafe/pccafe.h"
#include "town/pccafe/pccafe_layout.h"
#include "town/venues/venue_layout.h"

namespace {

struct SeatSpec {
    eMINI_GAME game;
    std::string_view term;
    Sprite icon;
};

}  // namespace

void BuildPcCafe(SceneTown& town) {
    auto& cafe = BuildVenuePanel<SceneTown_PcCafe>(town, eTOWN_MENU::pcCafe);
    const std::vector<std::pair<SeatSpec, PcCafeGame*>> games{
        {{eMINI_GAME::leagueOverwatchLegend, "CoinCatchName", "minigames/pccafe#coin"},
         &BuildCoinCatch(cafe.GetNode())},
        {{eMINI_GAME::matchGame, "MatchGameName", "minigames/cards#back"}, &BuildMatchGame(cafe.GetNode())}};
    // Each button gets an equal share of the canvas less 16, but no more than PAIR_WIDTH.
    const float width = std::min(PAIR_WIDTH, CANVAS.x / games.size() - 16);
    for (size_t i = 0; i < games.size(); ++i) {
        const auto& [spec, game] = games[i];
        // Centres the row on x 0: two buttons stand at minus and plus half of width + 12.
        const float x = (i - (games.size() - 1) / 2.f) * (width + 12);
        Button& button = ControlButton(cafe, "btn_miniGame" + std::to_string(static_cast<int>(spec.game) + 1), x,
                                       {.term = spec.term, .icon = spec.icon}, width);
        cafe.seats.push_back({&button, game});
        cafe.contents.push_back(&game->GetNode());
    }
}

/*
 * Builds the cafe's panel with four games and a button for each. The list in BuildPcCafe pairs a
 * button's looks with its game, and the loop turns each pair into a seat, which SceneTown_PcCafe
 * later reads to connect the clicks.
 */
#include "minigames/pccafe/coin_catch.h"
#include "minigames/pccafe/find_coins.h"
#include "minigames/pccafe/find_costs.h"
#include "minigames/pccafe/match_game.h"
#include "minigames/pccafe/mini_game.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "town/venues/pc_cafe.h"
#include "town/venues/venue_layout.h"

namespace {

/// The four seats stand in one row on the floor, beneath whoever greets the player.
constexpr float SEAT_WIDTH = 168;
// The step leaves 8 between seats, so the four take 4 * 168 + 3 * 8 = 696 in width.
constexpr float SEAT_STEP = SEAT_WIDTH + 8;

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
        {{eMINI_GAME::findCoins, "FindCoinsName", "minigames/books#closed0"}, &BuildFindCoins(cafe.GetNode())},
        {{eMINI_GAME::findCosts, "FindCostsName", "icon/1f4b0"}, &BuildFindCosts(cafe.GetNode())},
        {{eMINI_GAME::matchGame, "MatchGameName", "minigames/cards#back"}, &BuildMatchGame(cafe.GetNode())}};
    for (size_t i = 0; i < games.size(); ++i) {
        const auto& [spec, game] = games[i];
        // 1.5 is the middle of the indices 0 to 3, which centres the row: the seats stand at -264,
        // -88, 88 and 264. Another number of games needs another middle.
        const float x = (static_cast<float>(i) - 1.5f) * SEAT_STEP;
        // The number in the name comes from the enum value plus one, not from the place in the
        // row.
        Button& button = ControlButton(cafe, "btn_miniGame" + std::to_string(static_cast<int>(spec.game) + 1), x,
                                       {.term = spec.term, .icon = spec.icon}, SEAT_WIDTH);
        cafe.seats.push_back({&button, game});
        cafe.contents.push_back(&game->GetNode());
    }
}

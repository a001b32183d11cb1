/*
 * Builds the aquarium as a plain group with the tank behind it, a front page of fish counts and a
 * window over both. The scene is a TownPanel and no Venue, so the group is made and registered
 * with the town here.
 */
#include "minigames/aquarium/aquarium_layout.h"
#include "town/venues/aquarium.h"
#include "town/venues/venue_layout.h"
#include "ui/kit/theme.h"

namespace {

// The board's lower edge is at 160 - 270 = -110, which leaves 34 above the open button, whose top
// is at -144.
constexpr Vec2 BOARD_AT{0, 160};
constexpr Vec2 BOARD_SIZE{640, 540};
/// The two buttons, under the board and over the water.
constexpr float BUTTONS_Y = -200;
constexpr Vec2 CELL{300, 100};
constexpr Vec2 BUTTON_SIZE{300, 112};
/// On the tank's wooden stand.
constexpr float CLOSE_Y = -575;

void BuildCounts(SceneTown_Aquarium& aquarium, Node& page) {
    Node& board =
        kit::Panel(page, "board", {.at = BOARD_AT, .size = BOARD_SIZE, .color = theme::CREAM.WithAlpha(0.92f)})
            .GetNode();
    // The loop fills the whole label array, since ShowCounts writes to each entry without a check.
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        // Even kinds go left and odd ones right, two to a row: kind 3 lands at x 154, y 110. The
        // board's height has room for five such rows.
        const Vec2 at{(kind % 2 == 0 ? -1.f : 1.f) * (CELL.x / 2 + 4), 210 - static_cast<float>(kind / 2) * CELL.y};
        kit::Picture(board, Indexed("fish", kind), {.at = at - Vec2{60, 0}, .size = {120, 84}, .art = FishArt(kind)});
        aquarium.CurrentHaveFishesText[kind] =
            &kit::Label(board, Indexed("txt_fish", kind),
                        {.at = at + Vec2{80, 0}, .size = {120, 60}, .fontSize = 34, .color = theme::INK});
    }
}

}  // namespace

void BuildAquarium(SceneTown& town) {
    Node& panel =
        kit::Group(*town.menuParent, std::string(NameOf(eTOWN_MENU::Aquarium)), {.size = CANVAS, .shown = false});
    auto& aquarium = panel.Add<SceneTown_Aquarium>();
    town.SetPanel(eTOWN_MENU::Aquarium, aquarium);
    kit::Picture(panel, "tank", {.size = CANVAS, .art = "minigames/river#tank"});
    Node& page = kit::Group(panel, "frontPage", {.size = CANVAS});
    aquarium.frontPage = &page;
    BuildCounts(aquarium, page);
    aquarium.btn_openAquarium =
        &kit::Button(page, "btn_openAquarium",
                     {.at = {0, BUTTONS_Y}, .size = BUTTON_SIZE, .term = "AquariumOpen", .tone = Tone::Info});
    aquarium.Window_InAquarium = &BuildAquariumWindow(aquarium.GetNode());
    // The close button is a child of the window, so it appears and goes with it.
    aquarium.btn_closeAquarium =
        &kit::Button(*aquarium.Window_InAquarium, "btn_closeAquarium",
                     {.at = {0, CLOSE_Y}, .size = {300, 96}, .term = "AquariumClose", .tone = Tone::Dark});
}

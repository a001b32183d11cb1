/*
 * Builds the stacking hall: a backdrop, a front page and the game, joined by the pointers of
 * SceneTown_Ssah. The front page and the game are siblings under one panel, so that either can be
 * shown without the other. The hall and the game's UI also point at each other, which lets the UI
 * start a new game through the hall.
 */
#include "minigames/stacking/stacking_layout.h"
#include "town/venues/ssah.h"
#include "town/venues/venue_layout.h"
#include "ui/kit/theme.h"

namespace {

void BuildFrontPage(SceneTown_Ssah& hall, Node& page) {
    Node& banner =
        kit::Picture(page, "img_txtChallenge", {.at = {0, 330}, .size = {600, 150}, .art = "minigames/stacking#banner"})
            .GetNode();
    hall.img_txtChallenge = &banner;
    kit::Label(banner, "txt_challenge",
               {.at = {0, 15}, .size = {460, 84}, .term = "SsahChallenge", .fontSize = 48, .outline = 4});
    kit::Picture(page, "image_pile", {.at = {0, 30}, .size = {300, 340}, .art = "minigames/stacking#pile"});
    // The plate holds two texts: the instructions reach from 0 to 100 and the best count from -90
    // to -10, which leaves 10 between them and keeps both inside the plate's half height of 110.
    Node& plate =
        kit::Panel(page, "plate", {.at = {0, -250}, .size = {600, 220}, .color = theme::CREAM.WithAlpha(0.94f)})
            .GetNode();
    kit::Label(
        plate, "txt_howTo",
        {.at = {0, 50}, .size = {540, 100}, .term = "SsahHowTo", .fontSize = 26, .color = theme::INK, .wrap = true});
    // No term is given here because SceneTown_Ssah::OnShow writes the text.
    hall.txt_bestscore =
        &kit::Label(plate, "txt_bestscore", {.at = {0, -50}, .size = {540, 80}, .fontSize = 36, .color = theme::INK});
    hall.btn_gamePlay = &kit::Button(page, "btn_gamePlay",
                                     {.at = {0, -450}, .size = {360, 120}, .term = "SsahPlay", .tone = Tone::Premium});
}

}  // namespace

void BuildSsah(SceneTown& town) {
    // The hall is a plain TownPanel, not a Venue, so its panel is put together and registered with
    // the town by hand. It starts hidden.
    Node& panel = kit::Group(*town.menuParent, std::string(NameOf(eTOWN_MENU::Ssah)), {.size = CANVAS, .shown = false});
    auto& hall = panel.Add<SceneTown_Ssah>();
    town.SetPanel(eTOWN_MENU::Ssah, hall);
    kit::Picture(panel, "image_hall", {.size = CANVAS, .art = "minigames/stacking#hall", .fit = Image::Fit::Cover});
    Node& page = kit::Group(panel, "ssahMain", {.size = CANVAS});
    hall._ssahMain = &page;
    BuildFrontPage(hall, page);
    // The parent must be the panel and not the page: OnClickGamePlay hides the page just before it
    // shows the game, and a game inside it would vanish too.
    const StackingParts game = BuildStackingGame(panel);
    // The parts are references, so these addresses remain good after the local struct is gone.
    hall._ssah = &game.game;
    hall._ui = &game.ui;
    hall._ssahCamera = &game.camera;
    game.ui._sceneTownSsah = &hall;
}

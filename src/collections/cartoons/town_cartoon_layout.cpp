/*
 * Builds the town's viewer as a hidden group and hands its widgets to the component. The main
 * positions come from the `stage` constants, and the parts are added from back to front: backdrop,
 * characters, dialog area. Both buttons must be set before `OnCreate` runs, since it binds them.
 */
#include "collections/cartoons/town_cartoon.h"
#include "town/town_stage.h"
#include "ui/kit/kit.h"

namespace {

// The popup's layout has a function with this same signature; the unnamed namespaces keep the two
// apart.
Image& BuildCharacter(Node& viewer, std::string name, float x, const char* animation) {
    Image& image = kit::Picture(viewer, std::move(name), {.at = {x, stage::SPEAKER_Y}, .size = stage::SPEAKER_SIZE});
    image.GetNode().Add<Animator>(animation);
    return image;
}

void BuildDialogArea(TownCartoon& cartoon, Node& viewer) {
    Node& area =
        kit::Panel(viewer, "image_dialogArea",
                   {.at = {0, stage::DIALOG_Y}, .size = stage::DIALOG_SIZE, .color = theme::PLUM, .radius = 32})
            .GetNode();
    // Half the area's height puts the tag's middle on the area's top edge, so it follows a change
    // of `DIALOG_SIZE`.
    Node& tag =
        kit::Panel(area, "nameTag", {.at = {-158, stage::DIALOG_SIZE.y / 2}, .size = {300, 60}, .color = theme::GOLD})
            .GetNode();
    cartoon.txt_characterName =
        &kit::Label(tag, "txt_characterName", {.size = {276, 54}, .fontSize = 32, .color = theme::INK, .wrap = true});
    // This box has a fixed size, from 78 down to -62, while the area and the buttons follow
    // `stage`. A change there has to leave room for it.
    cartoon.txt_dialog = &kit::Label(
        area, "txt_dialog",
        {.at = {0, 8}, .size = {612, 140}, .fontSize = 30, .align = Align::Left, .top = true, .wrap = true});
    // Its left edge and the right edge of the next button both lie 313 from the middle, so a new
    // width for either needs a new x.
    cartoon.btn_skip = &kit::Button(
        area, "btn_skip",
        {.at = {-235, stage::DIALOG_BUTTONS_Y}, .size = {156, 64}, .term = "Skip", .tone = Tone::Dark, .fontSize = 26});
    cartoon.btn_next = &kit::Button(
        area, "btn_next", {.at = {257, stage::DIALOG_BUTTONS_Y}, .size = {112, 64}, .icon = "ui/icons#right"});
}

}  // namespace

TownCartoon& BuildTownCartoon(Node& parent) {
    Node& viewer = kit::Group(parent, "townCartoon", {.size = CANVAS, .shown = false});
    auto& cartoon = viewer.Add<TownCartoon>();
    // The backdrop hangs from the title bars, so that none of it is lost behind them.
    cartoon.image_bg =
        &kit::Picture(viewer, "image_bg", {.at = {0, stage::BACKDROP_Y}, .size = CANVAS, .fit = Image::Fit::Cover});
    cartoon.image_characterLeft = &BuildCharacter(viewer, "image_characterLeft", -stage::SPEAKER_X, "ui#enterLeft");
    cartoon.image_characterRight = &BuildCharacter(viewer, "image_characterRight", stage::SPEAKER_X, "ui#enterRight");
    BuildDialogArea(cartoon, viewer);
    return cartoon;
}

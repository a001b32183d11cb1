#include "platform/widgets/text.h"
#include "town/venues/fortune.h"
#include "town/venues/venue_layout.h"

void BuildFortune(SceneTown& town) {
    auto& fortune = BuildVenuePanel<SceneTown_Fortune>(town, eTOWN_MENU::fortune, false);
    fortune.btn_purchaseFortune = &ControlButton(fortune, "btn_purchaseFortune", -PAIR_X,
                                                 {.term = "TodayFortune", .tone = Tone::Plain}, PAIR_WIDTH);
    fortune.btn_choiceMenu =
        &ControlButton(fortune, "btn_choiceMenu", PAIR_X, {.term = "TodayLunch", .tone = Tone::Plain}, PAIR_WIDTH);
    Node& card = VenuePicture(fortune, "image_bg", "town/venues#fortuneCard").GetNode();
    fortune.image_bg = &card;
    fortune.txt_title =
        &kit::Label(card, "txt_title", {.at = {0, 138}, .size = {440, 64}, .fontSize = 34, .color = theme::GOLD});
    fortune.txt_dialog =
        &kit::Label(card, "txt_dialog", {.at = {0, -20}, .size = {470, 230}, .fontSize = 30, .wrap = true});
}

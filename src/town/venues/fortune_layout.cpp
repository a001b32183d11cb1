/*
 * Builds the fortune teller's panel: two buttons mirrored about the centre, and a card that
 * carries the answer's title and text.
 */
#include "platform/widgets/text.h"
#include "town/venues/fortune.h"
#include "town/venues/venue_layout.h"

void BuildFortune(SceneTown& town) {
    auto& fortune = BuildVenuePanel<SceneTown_Fortune>(town, eTOWN_MENU::fortune, false);
    fortune.btn_purchaseFortune =
        &ControlButton(fortune, "btn_purchaseFortune", -stage::PAIR_X,
                       {.term = "TodayFortune", .icon = "icon/1f52e", .tone = Tone::Plain}, stage::PAIR_WIDTH);
    fortune.btn_choiceMenu =
        &ControlButton(fortune, "btn_choiceMenu", stage::PAIR_X,
                       {.term = "TodayLunch", .icon = "icon/1f371", .tone = Tone::Plain}, stage::PAIR_WIDTH);
    // Both labels are children of the card, so showing or hiding image_bg takes them along.
    Node& card = VenuePicture(fortune, "image_bg", "town/venues#fortuneCard").GetNode();
    fortune.image_bg = &card;
    // The title's lower edge is at 56 and the answer's upper edge at 39, which keeps them 17
    // apart.
    fortune.txt_title =
        &kit::Label(card, "txt_title", {.at = {0, 84}, .size = {480, 56}, .fontSize = 32, .color = theme::GOLD});
    // The answer keeps clear of the sparkles along the card's sides.
    fortune.txt_dialog = &kit::Label(
        card, "txt_dialog", {.at = {0, -36}, .size = {460, 150}, .fontSize = 28, .wrap = true, .balance = true});
}

/*
 * Builds the cafe's panel: three drink buttons, the button that swaps the card, and the stamp card
 * with its ten stamps and its text.
 */
#include "platform/widgets/text.h"
#include "town/venues/cafe.h"
#include "town/venues/venue_layout.h"

namespace {

// Where the stamps sit on the card: two rows of five, beneath its title band.
constexpr float STAMP_STEP = 80;
constexpr float TOP_ROW = 20;
constexpr float BOTTOM_ROW = -66;

}  // namespace

void BuildCafe(SceneTown& town) {
    auto& cafe = BuildVenuePanel<SceneTown_Cafe>(town, eTOWN_MENU::cafe);
    // The order matters: Init labels entry i with the name and price of CafeDrink i.
    cafe.btn_Arr = {
        &ControlButton(cafe, "btn_cocoa", -228,
                       {.term = "CafeDrink0", .icon = "town/goods#cocoa", .tone = Tone::Plain}),
        &ControlButton(cafe, "btn_latte", 0, {.term = "CafeDrink1", .icon = "town/goods#latte", .tone = Tone::Plain}),
        &ControlButton(cafe, "btn_lemonTea", 228,
                       {.term = "CafeDrink2", .icon = "town/goods#lemonTea", .tone = Tone::Plain})};
    // It shares the middle drink's place, which is free by then, as the drinks are hidden before
    // the card comes up.
    cafe.btn_getItem =
        &ControlButton(cafe, "btn_getItem", 0, {.term = "CafeGetItem", .icon = "icon/1f381", .tone = Tone::Premium});
    Node& card = VenuePicture(cafe, "couponParent", "town/venues#stampCard").GetNode();
    cafe.couponParent = &card;
    Node& stamps = kit::Group(card, "image_coupon");
    for (int i = 0; i < SceneTown_Cafe::STAMPS; ++i) {
        // Stamp 0 sits at x -160 in the top row, and stamp 7 at x 0 in the bottom one.
        const Vec2 at{(i % 5 - 2) * STAMP_STEP, i < 5 ? TOP_ROW : BOTTOM_ROW};
        cafe.image_couponArr[i] =
            &kit::Picture(stamps, Indexed("coupon", i), {.at = at, .size = {68, 68}, .art = "town/venues#stamp"});
    }
    cafe.txt_couponinfo =
        &kit::Label(card, "txt_couponinfo", {.at = {-10, 102}, .size = {440, 52}, .fontSize = 28, .outline = 3});
}

/*
 * Builds the donation hall as a hidden panel with a cream page and one scrolling list: header,
 * free gift, then the priced gifts. Each priced row carries a Donate component that holds its own
 * widgets, while the free row's widgets belong to the hall itself. Prices, levels and totals stay
 * empty here; Donate and SceneTown_Donate fill them from the record.
 */
#include "town/donate/donate.h"
#include "ui/kit/kit.h"

namespace {

// The page reaches from this height down to the bottom of the screen.
constexpr float PAGE_TOP = 454;
constexpr float ROW_HEIGHT = 136;
constexpr float TEXT_LEFT = -206;

/// What each gift is for.
constexpr const char* ICONS[] = {
    "town/donate#bench", "icon/1f4da", "town/donate#blankets", "town/donate#roof", "icon/1f3de", "icon/1f331",
    "icon/1f433",        "icon/1f3ac", "icon/1f372",           "icon/1f9e5",       "icon/1f4f0"};
// BuildGift reads ICONS by gift index, so a gift added without an icon stops the build instead of
// reading past the end.
static_assert(std::size(ICONS) == DataDonate::DONATE_MAX_NUM);

// Places a line by its left edge. The position is the centre, so half the width is added: a width
// of 340 gives -206 + 170 = -36, and the line runs from -206 to 134, short of the buy button,
// which starts at 170.
Text& Line(Node& row, std::string name, float y, Vec2 size, float fontSize, Color color) {
    return kit::Label(
        row, std::move(name),
        {.at = {TEXT_LEFT + size.x / 2, y}, .size = size, .fontSize = fontSize, .color = color, .align = Align::Left});
}

Button& BuyButton(Node& row) {
    return kit::Button(row, "btn_buy", {.at = {250, 4}, .size = {160, 92}, .term = "DonateBtn", .fontSize = 30});
}

void BuildHeader(SceneTown_Donate& hall, Node& list) {
    Node& row = kit::Row(list, "header", 228).node;
    kit::Portrait(row, "image_hall", {.at = {-254, 8}, .size = {164, 164}, .art = "town/buildings/donate"});
    hall.txt_totalDonate =
        &kit::Label(row, "txt_totalDonate",
                    {.at = {24, 40}, .size = {344, 96}, .fontSize = 30, .color = theme::INK, .align = Align::Left});
    hall.btn_ranking = &kit::Button(row, "btn_ranking",
                                    {.at = {272, 40},
                                     .size = {128, 96},
                                     .term = "DonateRanking",
                                     .icon = "icon/1f3c6",
                                     .iconAbove = true,
                                     .tone = Tone::Premium,
                                     .fontSize = 22});
    kit::Label(row, "txt_info",
               {.at = {88, -46},
                .size = {480, 68},
                .term = "DonateHallInfo",
                .fontSize = 24,
                .color = theme::VIOLET,
                .align = Align::Left,
                .wrap = true});
}

void BuildGift(SceneTown_Donate& hall, Node& list, int index) {
    const kit::RowParts parts = kit::Row(list, Indexed("donate", index), ROW_HEIGHT);
    Node& row = parts.node;
    auto& gift = row.Add<Donate>(index);
    // The slot and the component's index must agree, since Donate uses its index for price, points
    // and level.
    hall.btn_donateArr[index] = &gift;
    // CheckBuyButton tints the background of the whole row, not the button.
    gift.image_btn = &parts.background;
    kit::Portrait(row, "image_icon", {.at = {-282, 4}, .size = {100, 100}, .art = ICONS[index]});
    // The three lines stack without touching: 54 to 14, 11 to -19, and -21 to -55, inside a row
    // that reaches from 68 to -68.
    gift.txt_name = &Line(row, "txt_name", 34, {340, 40}, 30, theme::INK);
    gift.txt_level = &Line(row, "txt_level", -4, {340, 30}, 22, theme::VIOLET);
    gift.txt_cost = &Line(row, "txt_cost", -38, {340, 34}, 26, theme::INK);
    // Shares the left edge of the lines, 72 - 278 = -206, but runs on to 350, across the button's
    // place. That works because CheckDonateBuy never shows it together with the button or the
    // lines.
    gift.txt_done = &kit::Label(
        row, "txt_done",
        {.at = {72, 4}, .size = {556, 100}, .fontSize = 28, .color = theme::INK, .align = Align::Left, .wrap = true});
    gift.btn_buy = &BuyButton(row);
}

void BuildFreeGift(SceneTown_Donate& hall, Node& list) {
    const kit::RowParts parts = kit::Row(list, "freeDonate", ROW_HEIGHT);
    Node& row = parts.node;
    // A fixed colour: CheckBuyButton does not touch this row, so it looks the same whether or not
    // the gift is affordable.
    parts.background.color = theme::SKY;
    kit::Portrait(row, "image_icon", {.at = {-282, 4}, .size = {100, 100}, .art = "icon/1f49d"});
    // Set once here; SetFreeText renews the level and the cost but not the name.
    Line(row, "txt_name", 34, {340, 40}, 30, theme::INK).Set(Tr("FreeDonate"));
    hall.txt_freeLevel = &Line(row, "txt_level", -4, {340, 30}, 22, theme::VIOLET);
    hall.txt_freeCost = &Line(row, "txt_cost", -38, {340, 34}, 26, theme::INK);
    hall.btn_freeDonate = &BuyButton(row);
    kit::SetTone(*hall.btn_freeDonate, Tone::Premium);
}

}  // namespace

SceneTown_Donate& BuildDonate(Node& menuParent) {
    Node& panel = kit::Group(menuParent, "donate", {.size = CANVAS, .shown = false});
    auto& hall = panel.Add<SceneTown_Donate>();
    const kit::Box band = kit::Band(PAGE_TOP, -CANVAS.y / 2);
    Node& page = kit::Group(panel, "page", band);
    // The page takes the touches that land on it, so they do not reach what lies beneath.
    page.hittable = true;
    page.Add<Wash>(theme::CREAM);
    Node& list = kit::List(page, "scroll", {.size = band.size});
    BuildHeader(hall, list);
    BuildFreeGift(hall, list);
    // Fills each slot of btn_donateArr, which Init and SetButton walk without a null check.
    for (int i = 0; i < DataDonate::DONATE_MAX_NUM; ++i) BuildGift(hall, list, i);
    kit::PlaceRows(list);
    return hall;
}

/*
 * Builds the parts that upgrade rows share and returns references to them, so that the caller can
 * fill in texts and add more below the head. The nodes belong to the list, not to the returned
 * struct.
 */
#include "mainscreen/upgrade_row.h"

UpgradeRow BuildUpgradeRow(Node& list, std::string name, const UpgradeRowSpec& spec) {
    constexpr float HEAD_HEIGHT = 128;
    const auto row = kit::Row(list, std::move(name), spec.height);
    // Moves the head up to the row's upper edge. A row 200 high spans -100 to 100, and (200 - 128)
    // / 2 = 36 puts the head from -28 to 100, which leaves 72 units free below it. At the default
    // height the shift is 0.
    Node& head = kit::Group(row.node, "head",
                            {.at = {0, (spec.height - HEAD_HEIGHT) / 2}, .size = {theme::ROW_WIDTH, HEAD_HEIGHT}});
    // Made ahead of the other parts because the price and reward labels are placed on its face.
    auto& buy = kit::Button(head, "image_buy", {.at = {230, 1}, .size = {212, 108}, .tone = Tone::Dark});
    // These follow the order of UpgradeRow's fields, several of which share a type, so a swapped
    // pair could still compile.
    return {
        row.node,
        row.background,
        head,
        kit::Portrait(head, "image_profile", {.at = {-284, 2}, .size = {104, 104}, .art = spec.portrait}),
        kit::Label(head, "txt_name",
                   {.at = {-98, 39}, .size = {244, 38}, .text = spec.title, .color = theme::INK, .align = Align::Left}),
        kit::Label(head, "txt_level", {.at = {72, 38}, .size = {92, 34}, .fontSize = 24, .color = theme::VIOLET}),
        kit::Label(head, spec.currentName,
                   {.at = {-92, 8},
                    .size = {256, 28},
                    .fontSize = 22,
                    .color = theme::INK,
                    .align = Align::Left,
                    .wrap = spec.currentWraps}),
        buy,
        kit::Label(*buy.face, "txt_cost",
                   {.at = {0, 17},
                    .size = {200, 58},
                    .fontSize = spec.costTagZoom > 1 ? 17.f : 22.f,
                    .tagZoom = spec.costTagZoom}),
        kit::Label(*buy.face, spec.rewardName,
                   {.at = {0, -29}, .size = {204, 38}, .fontSize = 20, .color = theme::GOLD, .wrap = true}),
    };
}

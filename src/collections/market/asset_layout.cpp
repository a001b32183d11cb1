/*
 * Builds the top part of a market row and ties its widgets to the asset. The traded head is the
 * plain head with two more texts, and the lines at the left share one edge. The page helpers turn
 * depths below the top edge into boxes placed by their middle.
 */
#include "collections/market/asset_layout.h"

namespace {

constexpr float TEXT_LEFT = -218;

// Half the width is added so that lines of any width begin at the same x: 398 wide, the middle is
// at -19.
Text& Line(Node& head, std::string name, float y, Vec2 size, float fontSize, Color color) {
    return kit::Label(
        head, std::move(name),
        {.at = {TEXT_LEFT + size.x / 2, y}, .size = size, .fontSize = fontSize, .color = color, .align = Align::Left});
}

}  // namespace

Node& BuildAssetHead(Asset& asset, const kit::RowParts& row, Sprite picture, std::string name) {
    // Keeps the head at the top of a taller row: in a row 228 high it sits at 50 and reaches up to
    // 114, the row's edge.
    Node& head = kit::Group(
        row.node, "head",
        {.at = {0, (row.node.size.y - ASSET_HEAD_HEIGHT) / 2}, .size = {theme::ROW_WIDTH, ASSET_HEAD_HEIGHT}});
    Node& portrait =
        kit::Portrait(head, "image_profile", {.at = {-284, 2}, .size = {104, 104}, .art = picture}).GetNode();
    portrait.size = {92, 92};
    Line(head, "txt_name", 38, {398, 40}, 28, theme::INK).Set(std::move(name));

    asset.image_btn = &row.background;
    asset.portraitAnimator = &portrait.Add<Animator>("market#portrait");
    asset.txt_startCost = &Line(head, "txt_startCost", 1, {398, 30}, 22, theme::VIOLET);
    asset.image_buy = &kit::Button(head, "image_buy", {.at = {261, 1}, .size = {146, 96}, .fontSize = 28});
    return head;
}

Node& BuildTradedHead(TradedAsset& asset, const kit::RowParts& row, Sprite picture, std::string name) {
    Node& head = BuildAssetHead(asset, row, picture, std::move(name));
    asset.txt_currentCost = &AssetDetail(head, "txt_currentCost");
    // Begins at x 56, just after the current price, which ends at 54.
    asset.txt_increasePercent = &kit::Label(
        head, "txt_increasePercent",
        {.at = {118, -31}, .size = {124, 30}, .fontSize = 22, .color = Color::Hex(0x168A52), .align = Align::Right});
    return head;
}

Text& AssetDetail(Node& head, std::string name) {
    return Line(head, std::move(name), -31, {272, 30}, 22, theme::INK);
}

// On a page 1000 high, 100 to 300 gives a box 200 high at y 300.
kit::Box PageSlot(const Node& page, float from, float to) {
    return {{0, (page.size.y - from - to) / 2}, {theme::ROW_WIDTH, to - from}};
}

// Shifting down by half the depth keeps the bottom edge in place: 200 off a page of 1000 leaves
// 800 at y -100.
kit::Box PageRest(const Node& page, float from) {
    return {{0, -from / 2}, page.size - Vec2{0, from}};
}

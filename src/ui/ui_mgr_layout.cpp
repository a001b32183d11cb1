/*
 * Builds the top bar, with the cash, two earning rates and two purses, and the text that pops up
 * at a tap. The widgets are handed to UIMgr, which fills them later. The rates share one row of
 * fixed width, which ShareRateRow divides by the length of their texts: once when the bar is
 * built, and again from UIMgr::SetText when a rate changes.
 */
#include "platform/text/text_layout.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

/// The row under the cash, from the bar's left edge to the purses.
constexpr float RATE_ROW_LEFT = -334;
constexpr float RATE_ROW_RIGHT = 190;
constexpr float RATE_GAP = 24;
// 190 + 334 - 24 leaves 500 for the two texts together.
constexpr float RATE_ROOM = RATE_ROW_RIGHT - RATE_ROW_LEFT - RATE_GAP;

Text& BuildPurse(Node& bar, std::string name, float y, Sprite icon) {
    Node& pill = kit::Panel(bar, "purse", {.at = {270, y}, .size = {148, 46}, .color = theme::INK}).GetNode();
    kit::Picture(pill, "icon", {.at = {-49, 0}, .size = {36, 36}, .art = icon});
    return kit::Label(pill, std::move(name), {.at = {17, 0}, .size = {92, 40}, .align = Align::Right});
}

/// Placed by `ShareRateRow`.
Text& BuildRate(Node& bar, std::string name) {
    return kit::Label(bar, std::move(name),
                      {.at = {0, -40},
                       .size = {RATE_ROOM / 2, 40},
                       .fontSize = 24,
                       .color = theme::CREAM,
                       .align = Align::Left,
                       .wrap = true});
}

}  // namespace

Node& BuildTopBar(UIMgr& ui, Node& parent) {
    Node& bar = kit::Group(parent, "topBar", kit::Band(CANVAS.y / 2, theme::TOP_BAR_BOTTOM));
    bar.hittable = true;
    // The plate is 32 taller than the bar and sits 16 higher, so the bottom edges meet and the top
    // corners, of radius 30, lie above the bar.
    kit::Panel(bar, "plate", {.at = {0, 16}, .size = bar.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    kit::Picture(bar, "icon", {.at = {-308, 20}, .size = {58, 58}, .art = theme::CASH});
    ui.txt_cash =
        &kit::Label(bar, "txt_cash", {.at = {-40, 20}, .size = {456, 66}, .fontSize = 48, .align = Align::Left});
    ui.txt_cashPerTab = &BuildRate(bar, "txt_cashPerTab");
    ui.txt_cashPerSeconds = &BuildRate(bar, "txt_cashPerSeconds");
    ShareRateRow(*ui.txt_cashPerTab, *ui.txt_cashPerSeconds);
    ui.txt_mana = &BuildPurse(bar, "txt_mana", 29, theme::MANA);
    ui.txt_goldenMana = &BuildPurse(bar, "txt_goldenMana", -29, theme::GOLD_MANA);
    return bar;
}

void ShareRateRow(Text& perTap, Text& perSecond) {
    // The width of a text on a single line. Wrapping is turned off in a copy of the style, and the
    // rectangle is 1000 wide, twice the room, so that the label's present width does not limit the
    // result.
    const auto needs = [](const Text& text) {
        TextStyle style = text.Style();
        style.wrap = false;
        return LayOutText(text.Get(), style, Rect::Around({}, {2 * RATE_ROOM, 2 * style.size})).extent.x;
    };
    const float tap = needs(perTap);
    const float total = tap + needs(perSecond);
    // Halves while both fit; otherwise each its own width and a share of what is left, or of too little.
    float tapWidth = RATE_ROOM / 2;
    if (std::max(tap, total - tap) > tapWidth) {
        // Widths of 300 and 100 fit into 500 with 100 to spare, so the first gets 300 + 50 = 350
        // and the second 150. Widths of 600 and 200 do not fit and shrink in proportion, to 375
        // and 125.
        tapWidth = total <= RATE_ROOM ? tap + (RATE_ROOM - total) / 2 : tap * RATE_ROOM / total;
    }
    Node& left = perTap.GetNode();
    Node& right = perSecond.GetNode();
    left.size.x = tapWidth;
    right.size.x = RATE_ROOM - tapWidth;
    // Positions are centres. With 350 and 150 they are -159 and 115, so the first text ends at 16
    // and the second begins at 40, which keeps the gap of 24.
    left.position.x = RATE_ROW_LEFT + tapWidth / 2;
    right.position.x = RATE_ROW_RIGHT - right.size.x / 2;
}

void BuildTapText(UIMgr& ui, Node& stage) {
    ui.txt_cashPerTabHud =
        &kit::Label(stage, "txt_cashPerTabHud",
                    {.at = {170, -96}, .size = {360, 48}, .fontSize = 34, .color = theme::GOLD, .outline = 4});
    // The animator sits on the text's own node, where SetClickPerTabText triggers it.
    ui.hudAnimator = &ui.txt_cashPerTabHud->GetNode().Add<Animator>("ui#tapText");
}

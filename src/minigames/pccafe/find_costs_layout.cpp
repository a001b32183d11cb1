/*
 * Builds the board race's nodes and hands their pointers to its component. The shared playfield
 * supplies the table and the start card, and this adds a header with the clock and the next
 * number, then the grid of buttons. Button i and its animator go to index i of their arrays, the
 * index the game also uses for the number drawn there.
 */
#include "minigames/pccafe/find_costs.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"

namespace {

constexpr int COLUMNS = 5;
constexpr Vec2 BUTTON_SIZE{124, 104};
constexpr Vec2 BUTTON_STEP{134, 118};
constexpr float TOP_ROW_Y = 250;
constexpr float HEADER_Y = 382;

}  // namespace

FindCosts& BuildFindCosts(Node& panel) {
    const PlayfieldParts parts =
        BuildPlayfield(panel, "findCosts", "FindCostsHowTo", "icon/1f4b0", "minigames/pccafe#numberBoard");
    auto& race = parts.node.Add<FindCosts>();
    race.game = &parts.game;
    race.btn_start = &parts.start;
    kit::Picture(parts.game, "image_clock", {.at = {-260, HEADER_Y}, .size = {56, 56}, .art = "icon/23f1"});
    race.txt_timer = &kit::Label(parts.game, "txt_timer",
                                 {.at = {-140, HEADER_Y}, .size = {160, 60}, .fontSize = 40, .align = Align::Left});
    kit::Picture(parts.game, "image_next", {.at = {60, HEADER_Y}, .size = {56, 56}, .art = "ui/icons#right"});
    race.txt_count = &kit::Label(
        parts.game, "txt_count",
        {.at = {200, HEADER_Y}, .size = {220, 60}, .fontSize = 40, .color = theme::GOLD, .align = Align::Left});
    Node& board = kit::Group(parts.game, "buttonParent", {.size = CANVAS});
    for (int i = 0; i < FindCosts::btnArrLength; ++i) {
        // Columns are centred on x = 0 and rows go down from the top. Button 0 sits at (-268, 250)
        // and button 29, in column 4 of row 5, at (268, -340). The row must stay an integer
        // division, or the buttons would slope within a row.
        const Vec2 at{(i % COLUMNS - (COLUMNS - 1) / 2.f) * BUTTON_STEP.x, TOP_ROW_Y - (i / COLUMNS) * BUTTON_STEP.y};
        ::Button& button = kit::Button(board, "button (" + std::to_string(i) + ")",
                                       {.at = at, .size = BUTTON_SIZE, .tone = Tone::Plain, .fontSize = 28});
        race.btnArr[i] = &button;
        race.anim_btnArr[i] = &button.GetNode().Add<Animator>("ui#pulse");
    }
    return race;
}

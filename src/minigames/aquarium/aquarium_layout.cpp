/*
 * Builds the node trees of the aquarium minigame: the tank window, and the collection dialog with
 * its cooking window. The tank needs no pointers handed out, as its fish pool and bubbles start by
 * themselves when shown. The collection does: each builder stores the labels, pictures and buttons
 * it makes in Collection or PreventWindowCookingFood, which need them to show counts and react to
 * taps. One cell layout serves both the collection and the cooking page.
 */
#include "minigames/aquarium/aquarium_layout.h"

#include "minigames/aquarium/aquarium_tank.h"
#include "minigames/aquarium/collection.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace {

/// The tank's own units are wider than the screen; its school of fish is drawn at this scale, in the middle of the
/// water.
constexpr float TANK_SCALE = 0.62f;
constexpr float SCHOOL_Y = -20;
/// The bubbles rise from the sand to the surface of the water, in columns across it.
constexpr float BUBBLE_SCALE = 1.2f;
// In the column's own units, before BUBBLE_SCALE: -250 ends up 300 to the left of the middle, and
// 265 ends up 318 to the right.
constexpr std::array<float, 6> BUBBLE_COLUMNS{-250, -150, -40, 70, 170, 265};
constexpr float FLOOR = -400;

void BuildBubbles(Node& tank) {
    // The group stands on the sand, so a height of 0 inside it is the floor. Bubble::MoveUp sends
    // a bubble back to 0 and relies on this.
    Node& column = kit::Group(tank, "bubbles", {.at = {0, FLOOR}});
    column.scale = {BUBBLE_SCALE, BUBBLE_SCALE};
    for (size_t i = 0; i < BUBBLE_COLUMNS.size(); ++i) {
        // Sizes run 12, 18, 24 and then repeat. Each bubble also starts 110 higher than the one
        // before, so they don't rise in one line.
        const float size = 12.f + static_cast<float>(i % 3) * 6;
        Image& bubble = kit::Panel(column, Indexed("bubble", static_cast<int>(i)),
                                   {.at = {BUBBLE_COLUMNS[i], static_cast<float>(i) * 110},
                                    .size = {size, size},
                                    .color = theme::WHITE.WithAlpha(0.55f),
                                    .radius = size / 2});
        bubble.GetNode().Add<Bubble>();
    }
}

constexpr Vec2 CELL{280, 92};
constexpr float CELL_STEP_Y = 98;
// Height of the middle of the first row; the rows below go down from here.
constexpr float GRID_TOP = 250;
/// Both dialogs stand clear of the title bar above them.
constexpr Vec2 DIALOG{660, 840};

/// Where the cell of a kind stands: two columns, five rows, in kind order.
Vec2 CellAt(int kind) {
    // Even kinds stand left and odd ones right, with 16 units between the columns and 6 between
    // rows. Kind 0 is at {-148, 250}, kind 3 at {148, 152} and kind 9 at {148, -142}.
    return {(kind % 2 == 0 ? -1.f : 1.f) * (CELL.x / 2 + 8), GRID_TOP - static_cast<float>(kind / 2) * CELL_STEP_Y};
}

// Fills the collection's arrays by kind, so that a kind's background and count label can be found
// again by the same index.
void BuildCells(Collection& collection, Node& box) {
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        Image& cell = kit::Panel(box, Indexed("fishCell", kind), {.at = CellAt(kind), .size = CELL, .radius = 20});
        collection.m_FishesBG[kind] = &cell;
        kit::Picture(cell.GetNode(), "fish", {.at = {-98, 0}, .size = {72, 56}, .art = FishArt(kind)});
        collection.m_FishCountTxt[kind] =
            &kit::Label(cell.GetNode(), "txt_count",
                        {.at = {36, 0}, .size = {196, 80}, .fontSize = 22, .color = theme::INK, .wrap = true});
    }
}

// The page's parts have two owners: the reward texts go to the window, while the needed counts and
// the cook button go to the collection.
void BuildMakingPage(Collection& collection, PreventWindowCookingFood& window, Node& box) {
    Node& page = kit::Group(box, "m_MakingWindow", {.shown = false});
    window.m_MakingWindow = &page;
    window.txt_reward = &kit::Label(page, "txt_reward", {.at = {0, 290}, .size = {560, 60}, .fontSize = 34});
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        // The grid is lowered by 30 to leave room for the reward text. The first pictures then
        // reach up to 220 + 32 = 252, just under that label's lower edge at 260.
        const Vec2 at = CellAt(kind) - Vec2{0, 30};
        kit::Picture(page, Indexed("fish", kind), {.at = at - Vec2{70, 0}, .size = {84, 64}, .art = FishArt(kind)});
        collection.m_FishCountTxtofMakingWindow[kind] =
            &kit::Label(page, Indexed("txt_need", kind), {.at = at + Vec2{50, 0}, .size = {150, 50}, .fontSize = 30});
    }
    window.txt_SellAndReward =
        &kit::Label(page, "txt_SellAndReward", {.at = {0, -250}, .size = {580, 60}, .fontSize = 26});
    collection.btn_makeFood = &kit::Button(page, "btn_makeFood",
                                           {.at = {0, -340},
                                            .size = {300, 96},
                                            .term = "CookingCook",
                                            .icon = "minigames/fish#bowl",
                                            .tone = Tone::Premium});
}

// Makes one outcome page, hidden. Success and failure differ only in name, picture and text.
Node& BuildResultPage(Node& box, std::string name, Sprite art, std::string_view term) {
    Node& page = kit::Group(box, std::move(name), {.shown = false});
    Image& picture = kit::Picture(page, "picture", {.at = {0, 90}, .size = {420, 320}, .art = art});
    picture.GetNode().Add<Animator>("ui#popIn");
    kit::Label(page, "txt", {.at = {0, -200}, .size = {540, 160}, .term = term, .fontSize = 32, .wrap = true});
    return page;
}

// The making page and both outcome pages lie over each other in one dialog box, and all start
// hidden, so whoever opens the window must show the page that is wanted.
PreventWindowCookingFood& BuildCookingWindow(Collection& collection, Node& parent) {
    const kit::DialogParts dialog = kit::Dialog(parent, "cookingWindow", {.size = DIALOG, .title = "CookingTitle"});
    auto& window = dialog.node.Add<PreventWindowCookingFood>();
    BuildMakingPage(collection, window, dialog.box);
    window.m_CookingSuccess =
        &BuildResultPage(dialog.box, "m_CookingSuccess", "minigames/fish#dish_Whale", "CookingSuccess");
    window.m_CookingFail = &BuildResultPage(dialog.box, "m_CookingFail", "minigames/fish#plate", "CookingFail");
    return window;
}

}  // namespace

// The kind must be from 0 to FishesCount - 1, as it is not checked here. The names in FishesList
// double as sprite names, so renaming one also means renaming its art.
std::string FishArt(int kind) {
    return "minigames/fish#" + std::string(DataFish::FishesList[kind]);
}

Node& BuildAquariumWindow(Node& parent) {
    Node& window = kit::Group(parent, "Window_InAquarium", {.size = CANVAS, .shown = false});
    Node& school = kit::Group(window, "fishes", {.at = {0, SCHOOL_Y}});
    // Scales the school alone. The bubbles hang on the window itself and keep their own scale.
    school.scale = {TANK_SCALE, TANK_SCALE};
    // No fish are made here; the pool makes those it needs when it is shown.
    school.Add<FishPoolOfAquarium>();
    BuildBubbles(window);
    return window;
}

Collection& BuildCollection(Node& parent) {
    const kit::DialogParts dialog = kit::Dialog(parent, "collection", {.size = DIALOG, .title = "FishCollection"});
    auto& collection = dialog.node.Add<Collection>();
    BuildCells(collection, dialog.box);
    // The lines below the grid are packed closely. The last row of cells ends at -188, the two
    // labels fill -198 to -286, and the buttons begin at -302, so a taller cell or a further row
    // would run into them.
    collection.m_MadeFoodUntilCurrent_txt =
        &kit::Label(dialog.box, "m_MadeFoodUntilCurrent_txt", {.at = {0, -220}, .size = {560, 44}, .fontSize = 30});
    collection.m_MyGoldMana = &kit::Label(dialog.box, "m_MyGoldMana",
                                          {.at = {0, -264}, .size = {560, 44}, .fontSize = 30, .color = theme::GOLD});
    collection.btn_openMakingWindow =
        &kit::Button(dialog.box, "btn_openMakingWindow",
                     {.at = {-115, -350}, .size = {310, 96}, .term = "CookingOpen", .icon = "minigames/fish#bowl"});
    collection.btn_ranking = &kit::Button(dialog.box, "btn_ranking",
                                          {.at = {165, -350},
                                           .size = {220, 96},
                                           .term = "CookingRanking",
                                           .icon = "icon/1f3c6",
                                           .tone = Tone::Premium,
                                           .fontSize = 28});
    // Built under the same parent as the collection dialog, not inside it, so the two are separate
    // windows that can be shown and hidden on their own.
    collection.m_PreventWindow = &BuildCookingWindow(collection, parent);
    return collection;
}

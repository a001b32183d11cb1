/*
 * Lays out the claw machine's tab: an arcade panel at the top with the machine and the two draw
 * buttons, and a list with a row for each doll in the space below. The component is added first
 * and its pointers are filled as the parts are made. Texts that depend on the dolls won stay empty
 * here until SetDollList runs, and the buttons get their clicks in SetButton.
 */
#include "mainscreen/doll/capsule.h"
#include "mainscreen/doll/doll_tab.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr float ARCADE_HEIGHT = 340;

void BuildMachine(Node& arcade) {
    constexpr Vec2 SIZE{280, 320};
    Node& machine =
        kit::Picture(arcade, "machine", {.at = {-186, 0}, .size = SIZE, .art = "claw/machine#cabinet"}).GetNode();
    kit::Picture(machine, "bulbs", {.size = SIZE, .art = "claw/machine#bulbs"});
    Node& pane = kit::Group(machine, "pane", {.at = {0, 19}, .size = {212, 166}});
    // Cuts the claw off at the pane's edge: its picture reaches up to 70 + 64 = 134, while the
    // pane ends at 83.
    pane.masks = true;
    kit::Picture(pane, "claw", {.at = {0, 70}, .size = {64, 128}, .art = "claw/machine#hangingClaw"});
    machine.Add<Animator>("claw#attract");
}

Button& BuildDrawButton(Node& arcade, std::string name, float y, ManaPrice price) {
    return kit::Button(arcade, std::move(name),
                       {.at = {150, y},
                        .size = {340, 88},
                        .text = Replace(Tr("DollDrawFor"), "{}", std::to_string(price.amount)),
                        .icon = price.Icon(),
                        .tone = price.gold ? Tone::Info : Tone::Primary});
}

void BuildArcade(SceneMain_Doll& tab, Node& page) {
    // Puts the panel's top edge 12 below the page's. On a page 900 high the centre is at 280 - 12
    // = 268, and the edge at 268 + 170 = 438 of 450.
    Node& arcade = kit::Panel(page, "arcade",
                              {.at = {0, (page.size.y - ARCADE_HEIGHT) / 2 - 12},
                               .size = {theme::ROW_WIDTH, ARCADE_HEIGHT},
                               .color = theme::VIOLET})
                       .GetNode();
    BuildMachine(arcade);
    kit::Label(arcade, "txt_pitch",
               {.at = {150, 102},
                .size = {350, 108},
                .term = "DollPitch",
                .fontSize = 25,
                .color = theme::CREAM,
                .wrap = true});
    tab.btn_buyMana = &BuildDrawButton(arcade, "btn_buyMana", -4, SceneMain_Doll::MANA_PRICE);
    tab.btn_buyGoldMana = &BuildDrawButton(arcade, "btn_buyGoldMana", -106, SceneMain_Doll::GOLD_MANA_PRICE);
}

SceneMain_Doll::DollLine BuildLine(Node& list, int doll, Sprite art) {
    Node& row = kit::Row(list, std::to_string(doll), 110).node;
    kit::Panel(row, "tile", {.at = {-290, 2}, .size = {94, 94}, .color = theme::CREAM, .radius = 16});
    kit::Picture(row, "image_doll", {.at = {-290, 2}, .size = {92, 92}, .art = art});
    kit::Label(row, "txt_name",
               {.at = {-152, 2},
                .size = {160, 92},
                .text = Tr("Doll", doll),
                .fontSize = 25,
                .color = theme::INK,
                .align = Align::Left,
                .wrap = true});
    // Dark, because one doll's lines are yellow.
    kit::Panel(row, "slate", {.at = {78, 2}, .size = {292, 86}, .color = theme::INK, .radius = 16});
    // In the order of DollLine's fields, which are filled by position.
    return {&kit::Label(row, "number", {.at = {284, 2}, .size = {110, 86}, .color = theme::VIOLET}),
            &kit::Label(row, "txt_info", {.at = {78, 2}, .size = {268, 78}, .fontSize = 23, .align = Align::Left})};
}

}  // namespace

SceneMain_Doll& BuildDollTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "doll", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_Doll>();
    tab.machine = "claw/machine#icon";
    // Hung on the popups' node and not on the page, so that hiding the tab does not hide it.
    tab.capsule = &BuildCapsule(PopupMgr::Instance().GetNode());
    BuildArcade(tab, page);

    // The list takes what the arcade leaves. On a page 900 high it is 900 - 352 = 548 high and
    // centred at -176, so it runs from 98, the arcade's lower edge, down to the page's end at
    // -450.
    constexpr float ABOVE = ARCADE_HEIGHT + 12;
    Node& list = kit::List(page, "dollList", {.at = {0, -ABOVE / 2}, .size = page.size - Vec2{0, ABOVE}});
    for (int doll = 0; doll < DataDoll::DOLL_MAX_NUM; ++doll) {
        // Set before the row is built, which draws it; Reveal later uses the same sprite.
        tab.dollsSprite[doll] = Indexed("claw/dolls#", doll);
        tab.dollList[doll] = BuildLine(list, doll, tab.dollsSprite[doll]);
    }
    kit::PlaceRows(list);
    return tab;
}

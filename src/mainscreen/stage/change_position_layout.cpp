/*
 * Builds the move-mode panel, hidden, with a hint card above two buttons. Reset calls
 * ChangePosition and leaves the mode on, while the other button closes the panel, and hiding the
 * panel is what ends the mode.
 */
#include "mainscreen/stage/change_position.h"
#include "ui/kit/kit.h"

ChangePosition& BuildChangePosition(Node& parent) {
    kit::Box box = kit::Band(theme::MENU_TOP, theme::BOTTOM_BAR_TOP);
    box.shown = false;
    Node& panel = kit::Group(parent, "changePos", box);
    panel.hittable = true;
    auto& mode = panel.Add<ChangePosition>();

    // The sheet is 60 taller than the panel but sits 30 lower, so the upper edges stay level and
    // the rounded lower corners hang 60 below the panel.
    kit::Panel(panel, "paper", {.at = {0, -30}, .size = panel.size + Vec2{0, 60}, .color = theme::CREAM, .radius = 30});
    kit::Panel(panel, "card", {.at = {0, 70}, .size = {672, 200}});
    kit::Picture(panel, "hand", {.at = {-238, 70}, .size = {104, 104}, .art = "icon/1f446"})
        .GetNode()
        .Add<Animator>("ui#sway");
    kit::Label(panel, "txt_hint",
               {.at = {82, 70},
                .size = {460, 170},
                .term = "MoveHint",
                .fontSize = 30,
                .color = theme::INK,
                .align = Align::Left,
                .wrap = true});
    kit::Button(panel, "btn_reset", {.at = {-172, -112}, .size = {328, 104}, .term = "MoveReset", .tone = Tone::Dark})
        .onClick.Add(mode, ChangePosition::OnClickReset);
    kit::Closes(kit::Button(panel, "btn_complete", {.at = {172, -112}, .size = {328, 104}, .term = "MoveComplete"}));
    return mode;
}

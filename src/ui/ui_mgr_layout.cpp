#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

Text& BuildPurse(Node& bar, std::string name, float y, Sprite icon) {
    Node& pill = kit::Panel(bar, "purse", {.at = {270, y}, .size = {148, 46}, .color = theme::INK}).GetNode();
    kit::Picture(pill, "icon", {.at = {-49, 0}, .size = {36, 36}, .art = icon});
    return kit::Label(pill, std::move(name), {.at = {17, 0}, .size = {92, 40}, .align = Align::Right});
}

Text& BuildRate(Node& bar, std::string name, float x) {
    return kit::Label(
        bar, std::move(name),
        {.at = {x, -40}, .size = {256, 40}, .fontSize = 24, .color = theme::CREAM, .align = Align::Left, .wrap = true});
}

}  // namespace

Node& BuildTopBar(UIMgr& ui, Node& parent) {
    Node& bar = kit::Group(parent, "topBar", kit::Band(CANVAS.y / 2, theme::TOP_BAR_BOTTOM));
    bar.hittable = true;
    kit::Panel(bar, "plate", {.at = {0, 16}, .size = bar.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    kit::Picture(bar, "icon", {.at = {-308, 20}, .size = {58, 58}, .art = theme::CASH});
    ui.txt_cash =
        &kit::Label(bar, "txt_cash", {.at = {-40, 20}, .size = {456, 66}, .fontSize = 48, .align = Align::Left});
    ui.txt_cashPerTab = &BuildRate(bar, "txt_cashPerTab", -206);
    ui.txt_cashPerSeconds = &BuildRate(bar, "txt_cashPerSeconds", 62);
    ui.txt_mana = &BuildPurse(bar, "txt_mana", 29, theme::MANA);
    ui.txt_goldenMana = &BuildPurse(bar, "txt_goldenMana", -29, theme::GOLD_MANA);
    return bar;
}

void BuildTapText(UIMgr& ui, Node& stage) {
    ui.txt_cashPerTabHud =
        &kit::Label(stage, "txt_cashPerTabHud",
                    {.at = {170, -96}, .size = {360, 48}, .fontSize = 34, .color = theme::GOLD, .outline = 4});
    ui.hudAnimator = &ui.txt_cashPerTabHud->GetNode().Add<Animator>("ui#tapText");
}

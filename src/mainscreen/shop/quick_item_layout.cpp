/*
 * Lays out the quick bar: a button that unfolds it, and a content node with the fold button, the
 * strip of boost buttons and the info popup. BuildQuickItem adds the component first and then
 * stores in it the nodes that its own methods switch. The boost buttons get their click and
 * countdown from SellBoost, so they share the shop's purchase path.
 */
#include "mainscreen/shop/quick_item.h"
#include "mainscreen/shop/shop_tab.h"
#include "ui/kit/kit.h"

namespace {

constexpr float STRIP_X = -308;
constexpr float PITCH = 82;

// Serves both fold buttons. They get the same place and size, so one takes the other's spot when
// the bar folds.
Button& BuildFoldButton(Node& parent, std::string name, const std::string& arrow) {
    return kit::Button(
        parent, std::move(name),
        {.at = {-294, -100}, .size = {116, 64}, .text = arrow + Tr("Skill"), .tone = Tone::Dark, .fontSize = 22});
}

void BuildBoostButton(SceneMain_Item& shop, Node& strip, const Boost& boost) {
    auto& button = kit::Button(
        strip, std::string("btn_") + boost.name,
        {.at = {0, (boost.index - 2) * PITCH + 6}, .size = {78, 78}, .tone = boost.big ? Tone::Dark : Tone::Plain});
    kit::Picture(*button.face, "art", {.at = {0, 5}, .size = {58, 58}, .art = boost.art});
    kit::Picture(*button.face, "currency", {.at = {26, 23}, .size = {22, 22}, .art = boost.Currency()});
    kit::Label(*button.face, "txt_factor",
               {.at = {0, -22}, .size = {72, 28}, .text = boost.FactorText(), .fontSize = 20, .outline = 3});
    SellBoost(shop, button, boost);
}

void BuildInfoLine(Node& panel, const Boost& boost) {
    // The lines go down from the top: 156, 68, -20 and -108. Plates of height 80 at steps of 88
    // leave gaps of 8.
    Node& line = kit::Group(panel, boost.name, {.at = {0, 156 - boost.index * 88.f}});
    kit::Panel(line, "plate", {.size = {560, 80}, .color = theme::INK, .radius = 18});
    kit::Picture(line, "art", {.at = {-236, 0}, .size = {68, 68}, .art = boost.art});
    kit::Label(line, "txt_name",
               {.at = {8, 19},
                .size = {400, 34},
                .term = boost.term,
                .fontSize = 24,
                .color = boost.big ? theme::GOLD : theme::SKY,
                .align = Align::Left});
    kit::Label(line, "txt_info",
               {.at = {8, -16},
                .size = {400, 34},
                .text = Tr(Indexed("BoostInfo", boost.index)),
                .fontSize = 20,
                .align = Align::Left});
    kit::Picture(line, "currency", {.at = {230, 0}, .size = {32, 32}, .art = boost.Currency()});
    // This figure is plain text, not read from PRICE in the shop's code. If the price changes,
    // change it here too.
    kit::Label(line, "txt_price", {.at = {260, 0}, .size = {24, 36}, .text = "1", .fontSize = 24});
}

Node& BuildSkillInfo(Node& parent) {
    Node& panel =
        kit::Panel(parent, "skillInfoPopup", {.at = {50, 96}, .size = {592, 432}, .color = theme::PLUM, .shown = false})
            .GetNode();
    // SceneMain_QuickItem::SetButton looks up this Button on the popup's node, so it has to exist
    // by then.
    panel.Add<Button>();
    panel.Add<Animator>("ui#popIn");
    for (const Boost& boost : BOOSTS) BuildInfoLine(panel, boost);
    kit::Label(
        panel, "txt_note",
        {.at = {0, -182}, .size = {552, 56}, .term = "BoostNote", .fontSize = 19, .color = theme::LILAC, .wrap = true});
    return panel;
}

}  // namespace

SceneMain_QuickItem& BuildQuickItem(SceneMain_Item& shop, Node& parent) {
    Node& node = kit::Group(parent, "quickItem");
    auto& bar = node.Add<SceneMain_QuickItem>();
    bar.btn_showQuickItem = &BuildFoldButton(node, "btn_showQuickItem", "▲");
    // Starts folded; Init then shows it if the stored choice says so.
    bar.content = &kit::Group(node, "content", {.shown = false});
    bar.btn_hideQuickItem = &BuildFoldButton(*bar.content, "btn_hideQuickItem", "▼");

    Node& strip =
        kit::Panel(*bar.content, "strip",
                   {.at = {STRIP_X, 138}, .size = {88, 404}, .color = theme::INK.WithAlpha(0.55f), .blocks = true})
            .GetNode();
    strip.Add<Animator>("ui#slideFromLeft");
    for (const Boost& boost : BOOSTS) BuildBoostButton(shop, strip, boost);
    bar.btn_skillInfo = &kit::Button(
        strip, "btn_skillInfo", {.at = {0, 164}, .size = {78, 66}, .text = "?", .tone = Tone::Info, .fontSize = 34});
    bar.skillInfoPopup = &BuildSkillInfo(*bar.content);
    return bar;
}

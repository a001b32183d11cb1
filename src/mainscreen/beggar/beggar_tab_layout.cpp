/*
 * Builds Pellwick's page: his upgrade row with a motto and an income panel, followed by the rows
 * of two skills. It only creates the widgets and stores their pointers; BtnBeggar and the skills
 * supply the changing texts. All the pointers must be set before the tab's first SetText, which
 * uses them without null tests.
 */
#include "mainscreen/beggar/beggar_tab.h"
#include "mainscreen/upgrade_row.h"

namespace {

void BuildInfo(BtnBeggar& row, Node& parent) {
    Node& info =
        kit::Panel(parent, "image_info", {.at = {0, -58}, .size = {672, 132}, .color = theme::CREAM, .radius = 14})
            .GetNode();
    // A full-width line, 644 across, for the figures that show two amounts.
    const auto line = [&](const char* name, float y) {
        return &kit::Label(
            info, name, {.at = {0, y}, .size = {644, 28}, .fontSize = 21, .color = theme::INK, .align = Align::Left});
    };
    // Columns are centred 217 apart, so 0, 1 and 2 fall at -217, 0 and 217. With cells 210 wide
    // that leaves gaps of 7 and spans 644, the same as the lines above.
    const auto cell = [&](const char* name, int column, float y) {
        return &kit::Label(info, name,
                           {.at = {217.f * (column - 1), y},
                            .size = {210, 26},
                            .fontSize = 19,
                            .color = theme::VIOLET,
                            .align = Align::Left});
    };
    row.txt_changeCashPerTab = line("txt_changeCashPerTab", 45);
    row.txt_changeCashPerSeconds = line("txt_changeCashPerSeconds", 16);
    row.txt_cashPerTabBuff = cell("txt_cashPerTabBuff", 0, -17);
    row.txt_cashPerSecondsBuff = cell("txt_cashPerSecondsBuff", 1, -17);
    row.txt_LogoutBuff = cell("txt_LogoutBuff", 2, -17);
    row.txt_tabBoostTime = cell("txt_tabBoostTime", 0, -45);
    row.txt_secondBoostTime = cell("txt_secondBoostTime", 1, -45);
    row.txt_feverTime = cell("txt_feverTime", 2, -45);
}

BtnBeggar& BuildRow(Node& list) {
    const UpgradeRow parts = BuildUpgradeRow(
        list, "btn_beggar",
        {"cast/pellwick#portrait", Tr("BossBeggar"), "txt_currentCashPerTab", "txt_rewardCashPerTab", 272});
    auto& row = parts.node.Add<BtnBeggar>();
    row.image_btn = &parts.background;
    row.image_buy = &parts.buy;
    row.txt_level = &parts.level;
    row.txt_cost = &parts.cost;
    row.txt_rewardCashPerTab = &parts.reward;
    row.txt_currentCashPerTab = &parts.current;
    // No pointer is kept, as BtnBeggar never rewrites the motto.
    kit::Label(parts.head, "txt_motto",
               {.at = {-52, -31},
                .size = {336, 44},
                .term = "BeggarMotto",
                .fontSize = 18,
                .color = theme::VIOLET,
                .align = Align::Left,
                .wrap = true});
    // Fills the eight labels that SetInfoText writes to.
    BuildInfo(row, parts.node);
    return row;
}

}  // namespace

SceneMain_Beggar& BuildBeggarTab(Node& menuParent, Node& skillEfectParent) {
    Node& page = kit::Page(menuParent, "beggar", theme::MENU_TOP);
    auto& tab = page.Add<SceneMain_Beggar>();
    Node& list = kit::List(page, "scroll", {.size = page.size});
    tab.beggar = &BuildRow(list);
    // Braced values are evaluated from left to right, so skill0 is built before skill1, and both
    // after Pellwick's row.
    tab.skillArr = {&BuildSkill(list, skillEfectParent, eSKILL::skill0),
                    &BuildSkill(list, skillEfectParent, eSKILL::skill1)};
    // Comes last, once every row has been built.
    kit::PlaceRows(list);
    return tab;
}

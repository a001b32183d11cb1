/*
 * Builds the part-timer page: a scrolling list with one row for each part-timer. Each row starts
 * from the shared upgrade row, then gains a buff label, a show or hide switch and a lock cover.
 * The widgets are handed to BtnAlba, which later fills and colours them.
 */
#include "core/records/data_alba.h"
#include "mainscreen/alba/alba_tab.h"
#include "mainscreen/stage/cast.h"
#include "mainscreen/upgrade_row.h"

namespace {

void BuildHideSwitch(BtnAlba& row, Node& head) {
    Node& node = kit::Group(head, "btn_hide", {.at = {78, -24}, .size = {76, 68}});
    row.btn_Hide = &node.Add<Button>();
    // The button belongs to the 76 by 68 node, while the visible panel is only 68 by 42, so
    // resizing the panel leaves the button's node as it is.
    row.btn_Hide->face = &kit::Panel(node, "face", {.at = {0, -4}, .size = {68, 42}, .color = theme::CREAM}).GetNode();
    row.txt_hide = &kit::Label(*row.btn_Hide->face, "txt", {.size = {60, 34}, .fontSize = 22});
}

BtnAlba& BuildRow(SceneMain_Alba& tab, Node& list, int number) {
    const UpgradeRow parts = BuildUpgradeRow(list, std::to_string(number),
                                             {.portrait = DancerPortrait(number),
                                              .title = Tr("Alba", number),
                                              .currentName = "txt_currentCashPerSeconds",
                                              .rewardName = "txt_rewardCashPerSeconds",
                                              .costTagZoom = 1.5f});
    auto& row = parts.node.Add<BtnAlba>(tab, number);
    // BtnAlba writes through these pointers without null tests, so each widget it declares must be
    // set before the row is returned.
    row.image_btn = &parts.background;
    row.image_buy = &parts.buy;
    row.txt_level = &parts.level;
    row.txt_cost = &parts.cost;
    row.txt_rewardCashPerSeconds = &parts.reward;
    row.txt_currentCashPerSeconds = &parts.current;
    row.txt_buff = &kit::Label(
        parts.head, "txt_buff",
        {.at = {-90, -30}, .size = {260, 46}, .fontSize = 18, .color = theme::VIOLET, .align = Align::Left});
    BuildHideSwitch(row, parts.head);

    const auto lock = kit::Cover(parts.node, "image_lock", theme::LOCK, 26);
    // Opaque like the skills' locks, so that the row's own name and figures do not show through the cover's lines.
    lock.node.Get<Image>()->color = theme::PLUM;
    row.image_lock = &lock.node;
    row.txt_lock = &lock.text;
    return row;
}

}  // namespace

SceneMain_Alba& BuildAlbaTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "alba", theme::MENU_TOP);
    auto& tab = page.Add<SceneMain_Alba>();
    Node& list = kit::List(page, "scroll", {.size = page.size});
    // Rows are added in number order because BtnAlba finds the next part-timer's row at number +
    // 1.
    for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) tab.btn_albaArr.push_back(&BuildRow(tab, list, i));
    // Called once the list holds all its rows.
    kit::PlaceRows(list);
    return tab;
}

/*
 * Builds the main menu as three rows of buttons on a sheet of paper. A row leaves out each menu
 * that has no tab, except the town, and shares its width among the rest, so the tabs must be in
 * the screen's array before this runs. A tab's button opens it through ChangeMenu and carries the
 * mark that the tab itself shows or hides.
 */
#include "mainscreen/scene_main.h"
#include "ui/kit/kit.h"

namespace {

constexpr float GAP = 14;
constexpr float ROW_WIDTH = 688;

struct ButtonRow {
    float y;
    float height;
    float fontSize;
    Tone tone;
    std::vector<eMENU> menus;
};

/// The town is no tab: it opens a screen of its own, and by night its button counts down to the morning.
void BindTown(SceneMain& screen, Button& button) {
    // Replaces the tone of the row, so that the town stands out from the tabs beside it.
    kit::SetTone(button, Tone::Primary);
    button.onClick.Add(screen, [&screen] { screen.OnClickTown(); });
    screen.image_townIcon = &kit::IconOf(button);
    screen.txt_remainTime = &kit::Label(
        *button.face, "txt_remainTime",
        {.at = {0, 18}, .size = {button.face->size.x - 24, 44}, .fontSize = 30, .color = theme::GOLD, .outline = 4});
}

void BuildRow(SceneMain& screen, Node& panel, ButtonRow row) {
    // The town's entry is null by design, so it must be spared here.
    std::erase_if(row.menus, [&](eMENU menu) { return menu != eMENU::town && !screen.Tab(menu); });
    if (row.menus.empty()) return;

    // The extra gap makes up for the one that the last button does not need. Three menus give a
    // pitch of 702 / 3 = 234 and a width of 220, with centres at -234, 0 and 234.
    const float pitch = (ROW_WIDTH + GAP) / row.menus.size();
    const Vec2 size{pitch - GAP, row.height};
    float x = (size.x - ROW_WIDTH) / 2;
    for (const eMENU menu : row.menus) {
        const MenuInfo& info = InfoOf(menu);
        auto& button = kit::Button(panel, std::string("tab_") + info.name,
                                   {.at = {x, row.y},
                                    .size = size,
                                    .term = info.term,
                                    .icon = info.icon,
                                    .iconAbove = true,
                                    .tone = row.tone,
                                    .fontSize = row.fontSize});
        if (menu == eMENU::town) {
            BindTown(screen, button);
        } else {
            button.onClick.Add(screen, [&screen, menu] { screen.ChangeMenu(menu); });
            // Just inside the top right corner: on a button of 220 by 130 it is at 100, 51.
            // SetUpgradableMark uses this pointer without a test, so a tab that is in no row would
            // have a null mark.
            screen.Tab(menu)->upgrade_mark = &kit::Badge(*button.face, "upgrade_mark", size / 2 - Vec2{10, 14});
        }
        x += pitch;
    }
}

}  // namespace

Node& BuildMainPanel(SceneMain& screen, Node& parent) {
    using enum eMENU;
    Node& panel = kit::Group(parent, "mainMenu", kit::Band(theme::MENU_TOP, theme::BOTTOM_BAR_TOP));
    panel.hittable = true;
    // 60 taller and 30 lower, so the top edge stays in place while the rounded lower corners go 60
    // below the panel.
    kit::Panel(panel, "paper", {.at = {0, -30}, .size = panel.size + Vec2{0, 60}, .color = theme::CREAM, .radius = 30});
    BuildRow(screen, panel, {113, 130, 27, Tone::Premium, {beggar, alba, town}});
    BuildRow(screen, panel, {-17, 106, 23, Tone::Plain, {wealth, company, country}});
    BuildRow(screen, panel, {-133, 104, 23, Tone::Plain, {item, doll, danceskin, canPower}});
    return panel;
}

/*
 * Builds the town's node tree and hands the nodes and widgets that the town works with to
 * SceneTown and SceneTown_Sleep through their pointer fields. BuildSceneTown makes a hidden root,
 * adds the component first because the builders write into it, then adds the map, the night, the
 * two title bars and the bottom bar. The enter dialog is built apart, under the overlays.
 * Positions are offsets from the parent's middle, with y growing upwards.
 */
#include "collections/cartoons/town_cartoon.h"
#include "platform/widgets/scroll_view.h"
#include "town/enter_menu.h"
#include "town/scene_town.h"
#include "town/scene_town_sleep.h"
#include "ui/kit/kit.h"
#include "ui/title_bar.h"

namespace {

// The night panel fills the gap between the two bars with literal numbers: 530 down to -510 is
// 1040 tall with its middle at 10. Moving either bar means changing BuildSleepPanel too.
constexpr float TOP_BAR_BOTTOM = 530;
constexpr float BOTTOM_BAR_TOP = -510;
// Three canvas widths of 720 by one canvas height: the ground is cut into thirds and the rain
// sheets are placed CANVAS.x apart, so the width must stay three times the canvas's.
constexpr Vec2 MAP_SIZE{2160, 1280};

/// Wide enough for the largest count with a counter word after it, such as Korean's "9999개", clear of the icon.
Text& BuildPurse(Node& bar, std::string name, float y, Sprite icon) {
    Node& pill = kit::Panel(bar, "purse", {.at = {262, y}, .size = {176, 44}, .color = theme::INK}).GetNode();
    kit::Picture(pill, "icon", {.at = {-64, 0}, .size = {36, 36}, .art = icon});
    // Spans -40 to 76 in the pill, while the icon ends at -46; right alignment keeps the last
    // digit in place as the count grows.
    return kit::Label(pill, std::move(name), {.at = {18, 0}, .size = {116, 40}, .align = Align::Right});
}

Node& BuildTopBar(SceneTown& town, Node& node) {
    Node& bar = kit::Group(node, "titleBar", kit::Band(CANVAS.y / 2, TOP_BAR_BOTTOM));
    bar.hittable = true;
    // Raised by half of its extra 32 units, the plate keeps its bottom on the bar's and runs 32
    // past the canvas top, which puts the upper corners, rounded by 30, out of sight.
    kit::Panel(bar, "plate", {.at = {0, 16}, .size = bar.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    town.image_titleBarIcon = &kit::Picture(bar, "image_titleBarIcon", {.at = {-308, 0}, .size = {64, 64}});
    town.txt_townTotalDay =
        &kit::Label(bar, "txt_townTotalDay", {.at = {-55, 0}, .size = {420, 70}, .fontSize = 36, .align = Align::Left});
    town.txt_mana = &BuildPurse(bar, "txt_mana", 26, theme::MANA);
    town.txt_goldMana = &BuildPurse(bar, "txt_goldMana", -26, theme::GOLD_MANA);
    return bar;
}

void BuildBottomBar(SceneTown& town, Node& node) {
    const kit::Box band = kit::Band(BOTTOM_BAR_TOP, -CANVAS.y / 2);
    Node& bar = kit::Group(node, "bottomBtns", band);
    bar.hittable = true;
    // The same overhang as the title bar's plate, turned downwards.
    kit::Panel(bar, "plate", {.at = {0, -16}, .size = bar.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    town._bottomBtns = &bar;
    town.btn_nextDay = &kit::Button(bar, "btn_nextDay",
                                    {.at = {172, 8},
                                     .size = {324, 90},
                                     .term = "NextDay",
                                     .icon = "icon/1f319",
                                     .tone = Tone::Info,
                                     .fontSize = 32});
    // Back has a group of its own over the same band, so hiding _bottomBtns takes away the plate
    // and Next Day but leaves Back on screen.
    Node& left = kit::Group(node, "goSceneMain", band);
    town.btn_goSceneMain = &kit::Button(left, "btn_goSceneMain",
                                        {.at = {-172, 8},
                                         .size = {324, 90},
                                         .term = "Back",
                                         .icon = "ui/icons#can",
                                         .tone = Tone::Plain,
                                         .fontSize = 32});
}

void BuildMenuScroll(SceneTown& town, Node& node) {
    Node& view = kit::Group(node, "menuScroll", {.size = CANVAS});
    town.menuScroll = &view.Add<ScrollView>();
    town.main = &kit::Group(view, "main", {.size = MAP_SIZE});
    BuildTownMap(town, *town.main);
    CartoonMgr::Instance().townCartoon = &BuildTownCartoon(view);
    // Made after the map and the cartoon so that the buildings' panels lie over both.
    town.menuParent = &kit::Group(view, "menuParent", {.size = CANVAS});
}

}  // namespace

SceneTown& BuildSceneTown(Node& parent, Node& overlays) {
    Node& node = kit::Group(parent, "sceneTown", {.size = CANVAS, .shown = false});
    auto& town = node.Add<SceneTown>();
    BuildMenuScroll(town, node);
    town.menuSleep = &BuildSleepPanel(node);
    town.titleBar = &BuildTopBar(town, node);
    town.menuTitleBar = &kit::TitleBar(node, "menuTitleBar", TOP_BAR_BOTTOM);
    BuildBottomBar(town, node);
    // Hangs outside the town's node, so hiding the town does not hide the dialog with it.
    BuildEnterMenu(overlays);
    return town;
}

SceneTown_Sleep& BuildSleepPanel(Node& parent) {
    Node& node = kit::Group(parent, "menuSleep", {.at = {0, 10}, .size = {CANVAS.x, 1040}, .shown = false});
    node.hittable = true;
    auto& sleep = node.Add<SceneTown_Sleep>();
    kit::Picture(node, "night", {.size = node.size, .art = "town/night", .fit = Image::Fit::Cover});
    kit::Label(node, "txt_asleep",
               {.at = {0, 130}, .size = {600, 110}, .term = "TownAsleep", .fontSize = 36, .wrap = true, .outline = 4});
    sleep.txt_sleepTime = &kit::Label(
        node, "txt_sleepTime", {.at = {0, 10}, .size = {360, 110}, .fontSize = 88, .color = theme::GOLD, .outline = 6});
    sleep.btn_wakeUpWithAds = &kit::Button(node, "btn_wakeUpWithAds",
                                           {.at = {-165, -150},
                                            .size = {300, 96},
                                            .term = "WakeUpWithAds",
                                            .icon = theme::AD,
                                            .tone = Tone::Info,
                                            .fontSize = 28});
    sleep.btn_wakeUpWithMana = &kit::Button(node, "btn_wakeUpWithMana",
                                            {.at = {165, -150},
                                             .size = {300, 96},
                                             .term = "WakeUpWithMana",
                                             .icon = theme::MANA,
                                             .tone = Tone::Premium,
                                             .fontSize = 28});
    return sleep;
}
EnterMenu& BuildEnterMenu(Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "enterMenu", {.icon = "town/buildings/house"});
    auto& popup = dialog.node.Add<EnterMenu>();
    popup.image = dialog.icon;
    popup.txt = &kit::DialogText(dialog);
    kit::DialogButton(dialog, "btn_yes", -1, {.term = "Yes"}).onClick.Add(popup, [&popup] { popup.OnClickYes(); });
    // No just closes the dialog; only Yes runs code of EnterMenu.
    kit::Closes(kit::DialogButton(dialog, "btn_no", 1, {.term = "No", .tone = Tone::Danger}));
    return popup;
}

/*
 * Builds the can-power tab: a header with the can, one row for each power, the line of totals, and
 * a lock that covers the page. The widgets are stored in SceneMain_CanPower and its CanPowerSkill
 * rows, which fill in the texts and attach the purchases later. The rows have to be built before
 * the level-up listeners are added, because those are attached by walking the tab's array of rows.
 */
#include "collections/can_power/can_power_tab.h"
#include "collections/cartoons/cartoon_mgr.h"
#include "services/ads/cooltime_object.h"
#include "ui/kit/kit.h"
#include "ui/party_popper.h"

namespace {

constexpr Vec2 PRICE_BUTTON{216, 86};

struct RowLook {
    // The node's name, which is not shown to the player.
    const char* name;
    // The wait between ads that covers this row's ad button.
    eNO_ADS_COOLTIME wait;
};
// In the order of `eCAN_POWER_MENU`: BuildRow turns the index into the enum value that decides
// which power the row levels up.
constexpr RowLook ROWS[] = {{"cashPerTab", eNO_ADS_COOLTIME::can_power_1},
                            {"cashPerSeconds", eNO_ADS_COOLTIME::can_power_2}};

/// Returns the can.
Animator& BuildHeader(SceneMain_CanPower& tab, Node& list) {
    Node& sky =
        kit::Picture(list, "header", {.size = {theme::ROW_WIDTH, 270}, .art = "rewards/can_power#sky"}).GetNode();
    kit::Picture(sky, "rays", {{-196, 0}, {268, 268}, "rewards/effects#rays"}).GetNode().Add<Animator>("rewards#turn");
    Node& can = kit::Picture(sky, "can", {{-196, 0}, {220, 220}, "rewards/can_power#awake"}).GetNode();
    Node& plate = kit::Panel(sky, "plate", {.at = {146, 4}, .size = {364, 190}, .color = theme::CREAM}).GetNode();
    // Left without text here, since the totals are written by the tab's SetText.
    tab.txt_currentCanInfo =
        &kit::Label(plate, "txt_currentCanInfo", {.size = {336, 170}, .fontSize = 34, .color = theme::INK});
    return can.Add<Animator>("rewards#can");
}

Button& BuildPriceButton(Node& row, std::string name, int column, Sprite icon, std::string text, Tone tone) {
    // Columns run from -1 to 1, so the three buttons have their centres at x = -226, 0 and 226,
    // with a gap of 10 between them.
    const Vec2 at{column * (PRICE_BUTTON.x + 10), -60};
    return kit::Button(row, std::move(name),
                       {.at = at, .size = PRICE_BUTTON, .text = std::move(text), .icon = icon, .tone = tone});
}

void BuildRow(SceneMain_CanPower& tab, Node& list, int index) {
    Node& node = kit::Row(list, ROWS[index].name, 236).node;
    auto& row = node.Add<CanPowerSkill>(static_cast<eCAN_POWER_MENU>(index));
    // The tab's methods follow these pointers without a test, so each index needs its row and its
    // ad button.
    tab.canPowerArr[index] = &row;
    kit::Portrait(node, "image_profile", {{-279, 51}, {110, 110}, Indexed("rewards/can_power#", index)});
    row.txt_info =
        &kit::Label(node, "txt_info",
                    {.at = {62, 51}, .size = {536, 104}, .fontSize = 30, .color = theme::INK, .align = Align::Left});

    row.btn_mana = &BuildPriceButton(node, "btn_mana", -1, theme::MANA, Indexed("×", row.MANA_PRICE), Tone::Dark);
    row.btn_goldMana =
        &BuildPriceButton(node, "btn_goldMana", 0, theme::GOLD_MANA, Indexed("×", row.GOLD_MANA_PRICE), Tone::Dark);
    // The odds come from the same constant that decides the draw, so the text and the real chance
    // change together.
    const std::string odds = Replace(Tr("CanPowerTry"), "{}", std::to_string(tab.AD_SUCCESS_PERCENT));
    // The node names count from 1, while the array and the enum count from 0.
    tab.btn_adsForUpgrade[index] = &BuildPriceButton(node, Indexed("btn_adsForUpgrade", index + 1), 1, theme::AD,
                                                     "<size=22>" + odds + "</size>", Tone::Premium);
    BuildCooltimeCover(*tab.btn_adsForUpgrade[index], ROWS[index].wait);
}

Node& BuildLock(Node& page) {
    // The picture in the dream and the name in the hint both use the item that ControlCanPowerLock
    // tests, so a change of the unlocking item carries over to all three.
    constexpr int ITEM = SceneMain_CanPower::UNLOCKING_REAL_ESTATE;
    Node& lock = kit::Group(page, "obj_lock", {.size = page.size});
    // The lock takes the taps itself, as it lies over rows whose buttons are still there.
    lock.hittable = true;
    // Taller than the page by the height of the title bar.
    kit::Group(lock, "night", {.size = page.size + Vec2{0, theme::TITLE_BAR_HEIGHT}}).Add<Wash>(theme::INK);
    kit::Picture(lock, "stars", {{0, 200}, {720, 540}, "rewards/can_power#stars"});

    kit::Picture(lock, "can", {{-110, 40}, {340, 340}, "rewards/can_power#asleep"})
        .GetNode()
        .Add<Animator>("rewards#snore");
    Node& dream = kit::Picture(lock, "dream", {{170, 290}, {300, 300}, "rewards/can_power#dream"}).GetNode();
    dream.Add<Animator>("ui#breathe");
    kit::Picture(dream, "item", {{10, 34}, {150, 150}, CartoonMgr::GetSprite(Indexed("wealth_", 1, ITEM))});
    kit::Picture(lock, "padlock", {{10, -70}, {104, 104}, theme::LOCK});

    kit::Label(lock, "txt_title",
               {.at = {0, -196}, .size = {640, 64}, .term = "CanPowerAsleep", .fontSize = 42, .color = theme::SKY});
    kit::Label(lock, "txt",
               {.at = {0, -310},
                .size = {600, 150},
                .text = Replace(Tr("CanPowerLockHint"), "{}", Tr("RealEstate", ITEM)),
                .fontSize = 30,
                .wrap = true});
    return lock;
}

}  // namespace

SceneMain_CanPower& BuildCanPowerTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "canPower", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_CanPower>();
    Node& list = kit::List(page, "scroll", {.size = page.size});
    Animator& can = BuildHeader(tab, list);
    for (int i = 0; i < std::ssize(ROWS); ++i) BuildRow(tab, list, i);
    tab.txt_stat =
        &kit::Label(kit::Row(list, "stat", 168).node, "txt_stat",
                    {.at = {0, 2}, .size = {652, 152}, .fontSize = 26, .color = theme::INK, .align = Align::Left});
    // Runs after the header, both power rows and the totals have been added, so that all of them
    // are placed.
    kit::PlaceRows(list);

    for (CanPowerSkill* row : tab.canPowerArr) {
        // Either row sets off the same can, whichever way its level was gained. The reference is
        // bound to the animator itself and not to the local name, so it outlives this function.
        row->onLevelUp.Add(can, [&can] {
            can.SetTrigger("PowerUp");
            Celebrate();
        });
    }
    // Built after the list so that it comes later among the page's children. ControlCanPowerLock
    // shows or hides it.
    tab.obj_lock = &BuildLock(page);
    return tab;
}

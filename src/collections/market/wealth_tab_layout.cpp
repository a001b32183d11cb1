/*
 * Builds the wealth page: a tab and a list of rows for each kind, one banner that all kinds share,
 * and the popup that confirms selling everything. The kind number ties it all together, as it
 * indexes KINDS, WEALTH_TERMS, WEALTH_MAX_NUM, the tab buttons and the vectors in the tab.
 * BuildWealthTab creates the component first, because the helpers store the widgets they make in
 * it.
 */
#include "collections/market/asset_layout.h"
#include "collections/market/wealth_tab.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/tab_btns.h"

namespace {

struct KindLook {
    const char* name;
    const char* icon;
    const char* banner;
};
// The position is the kind number, so the order must match WEALTH_TERMS and WEALTH_MAX_NUM. A new
// kind needs an entry here: with too few, the array still compiles and its last names are null
// pointers.
constexpr std::array<KindLook, DataWealth::WEALTH_CNT> KINDS{{
    {"collection", "icon/1f3fa", "market/banners#collection"},
    {"realestate", "icon/1f3e1", "market/banners#realestate"},
    {"building", "icon/1f3e8", "market/banners#building"},
    {"island", "icon/1f3dd", "market/banners#island"},
}};

// Makes the row for one item. The kind and number go to the Wealth component, and the picture is
// then chosen from the component's own index and not from the number in the list.
void BuildRow(Node& list, int kind, int number) {
    const auto row = kit::Row(list, std::to_string(number), ASSET_HEAD_HEIGHT);
    auto& item = row.node.Add<Wealth>(kind, number);
    const Sprite picture = Indexed(item.IsIsland() ? "market/island#" : "market/wealth#", item.index);
    BuildTradedHead(item, row, picture, Tr(WEALTH_TERMS[kind], number));
}

void BuildLists(SceneMain_Wealth& tab, Node& page) {
    std::vector<kit::TabSpec> specs;
    // Specs are added in kind order because the loop below looks the finished tabs up by kind.
    for (int kind = 0; kind < DataWealth::WEALTH_CNT; ++kind) specs.push_back({KINDS[kind].name, WEALTH_TERMS[kind]});
    tab.tabBtns = &kit::Tabs(page, PageSlot(page, 12, 88), PageRest(page, 258), specs);

    for (int kind = 0; kind < DataWealth::WEALTH_CNT; ++kind) {
        const TabBtns::TabBtn& each = tab.tabBtns->_tabBtns[kind];
        for (int i = 0; i < DataWealth::WEALTH_MAX_NUM[kind]; ++i) BuildRow(*each._content, kind, i);
        // Rows are placed once the list holds all of them.
        kit::PlaceRows(*each._content);
        Node& face = *each._button->face;
        // Half the face's size is the way from its centre to a corner, and the badge sits 10 by 8
        // units inside that. A face of 200 by 60 puts it at {90, 22}.
        tab.upgrade_marks.push_back(&kit::Badge(face, "upgrade_mark", face.size / 2 - Vec2{10, 8}));
        tab.iconSprites.emplace_back(KINDS[kind].icon);
        tab.subtitleSprites.emplace_back(KINDS[kind].banner);
    }
}

void BuildBanner(SceneMain_Wealth& tab, Node& page) {
    const kit::Box box = PageSlot(page, 98, 254);
    tab.subTitleImage = &kit::Picture(page, "banner", {.at = box.at, .size = box.size});
    Node& banner = tab.subTitleImage->GetNode();
    tab.iconImage = &kit::Picture(banner, "iconImage", {.at = {-280, 0}, .size = {96, 96}});
    tab.iconImage->GetNode().Add<Animator>("ui#breathe");

    // The three texts differ in name, height, font size and colour alone. The box is 1.45 times as
    // high as the font, so size 34 gets 49.3 units.
    const auto line = [&](const char* name, float y, float fontSize, Color color) {
        return &kit::Label(banner, name,
                           {.at = {-24, y},
                            .size = {388, fontSize * 1.45f},
                            .fontSize = fontSize,
                            .color = color,
                            .align = Align::Left});
    };
    tab.titleText = line("titleText", 42, 34, theme::GOLD);
    tab.txt_totalStartWealth = line("txt_totalStartWealth", -4, 23, theme::LILAC);
    tab.txt_totalWealth = line("txt_totalWealth", -40, 26, theme::WHITE);
    tab.btn_sellAllWealth =
        &kit::Button(banner, "btn_sellAllWealth",
                     {.at = {261, 0}, .size = {146, 88}, .term = "SellAll", .tone = Tone::Danger, .fontSize = 26});
}

BasePopup& BuildSellAllPopup() {
    const auto dialog = kit::Dialog(PopupMgr::Instance().GetNode(), "wealth_allSellPopup", {.icon = KINDS[0].icon});
    auto& popup = dialog.node.Add<BasePopup>();
    popup.image = dialog.icon;
    popup.txt = &kit::DialogText(dialog);
    // Capturing the reference binds the handler to the component itself and not to this function's
    // local name, so it stays usable after the function returns.
    kit::DialogButton(dialog, "btn_yes", -1, {.term = "Yes"}).onClick.Add(popup, [&popup] { popup.Confirm(); });
    kit::Closes(kit::DialogButton(dialog, "btn_no", 1, {.term = "No", .tone = Tone::Danger}));
    return popup;
}

}  // namespace

SceneMain_Wealth& BuildWealthTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "wealth", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_Wealth>();
    BuildLists(tab, page);
    BuildBanner(tab, page);
    // The popup hangs under the popup manager's node and not under this page; the tab keeps just a
    // pointer to it.
    tab.wealth_allSellPopup = &BuildSellAllPopup();
    return tab;
}

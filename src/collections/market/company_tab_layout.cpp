/*
 * Builds the company page from top to bottom: a banner with the totals, the news ticker, and a
 * scrolling list with one row per company. The builders create the nodes and store their addresses
 * in the fields of `SceneMain_Company`, `NewsTicker` and `WealthCompany`, which fill in the
 * changing texts later. The rows therefore have to be built before a company first refreshes its
 * texts.
 */
#include "collections/market/asset_layout.h"
#include "collections/market/company_tab.h"
#include "core/records/data_company.h"

namespace {

// The row reaches 119 either way from its centre. The lower panel, centred at -53 and 100 high,
// takes -103 to -3, which leaves the upper half to the head.
constexpr float ROW_HEIGHT = 238;
// Shared by the invest panel and the lock, so that one takes exactly the place of the other when
// `WealthCompany::SetText` switches between them.
constexpr kit::PanelSpec LOWER_PANEL{.at = {0, -53}, .size = {668, 100}, .color = theme::CREAM, .radius = 16};

// For plain texts that are set later. A label that needs a fixed term or wrapping calls
// `kit::Label` itself.
Text& LeftLabel(Node& parent, std::string name, kit::Box box, float fontSize, Color color) {
    return kit::Label(parent, std::move(name),
                      {.at = box.at, .size = box.size, .fontSize = fontSize, .color = color, .align = Align::Left});
}

void BuildInvestPanel(WealthCompany& company, Node& row) {
    Node& panel = kit::Panel(row, "invest", LOWER_PANEL).GetNode();
    company.invest = &panel;
    company.txt_title = &LeftLabel(panel, "txt_title", {{-244, 21}, {148, 36}}, 25, theme::INK);
    company.txt_totalInvestCost = &LeftLabel(panel, "txt_totalInvestCost", {{-30, 20}, {272, 30}}, 20, theme::VIOLET);
    company.txt_buff = &LeftLabel(panel, "txt_buff", {{-108, -21}, {420, 34}}, 23, Color::Hex(0x2C7BD1));
    // The button spans 114 to 326 across the panel. The longest texts beside it end at 102 and
    // 106, so widening either of them would run it under the button.
    company.btn_invest = &kit::Button(panel, "btn_invest", {.at = {220, 0}, .size = {212, 86}, .tone = Tone::Dark});
    company.txt_investCost = &kit::Label(*company.btn_invest->face, "txt_cost", {.size = {196, 70}, .fontSize = 23});
}

Node& BuildLock(Node& row) {
    Node& lock = kit::Panel(row, "image_lock", LOWER_PANEL).GetNode();
    kit::Picture(lock, "icon", {.at = {-284, 0}, .size = {50, 50}, .art = theme::LOCK});
    kit::Label(lock, "txt",
               {.at = {50, 0},
                .size = {536, 84},
                .term = "CompanyLocked",
                .fontSize = 23,
                .color = theme::VIOLET,
                .align = Align::Left,
                .wrap = true});
    return lock;
}

void BuildWaitCover(WealthCompany& company, Node& row) {
    const auto cover = kit::Cover(row, "image_cool", "icon/23f3");
    // Opaque, since the row's own texts would show through the cover's.
    cover.node.Get<Image>()->color = theme::PLUM;
    company.image_cool = &cover.node;
    company.txt_info = &cover.text;
    Node& info = cover.text.GetNode();
    info.name = "txt_info";
    // Moved up and made lower to leave room for the countdown: the text now ends at 30 - 65 = -35,
    // and the time line, 42 high around -62, starts at -41.
    info.position.y = 30;
    info.size.y = 130;
    company.txt_time = &LeftLabel(cover.node, "txt_time", {{info.position.x, -62}, {info.size.x, 42}}, 28, theme::GOLD);
}

// The number is the row's name, the picture's number and the company's index, which in turn picks
// its start price, its name and its slot in the record of invest levels.
void BuildRow(Node& list, int number) {
    const auto row = kit::Row(list, std::to_string(number), ROW_HEIGHT);
    // The company has to exist before the panels, because the head shows its name and the builders
    // store their nodes in its fields.
    auto& company = row.node.Add<WealthCompany>(number);
    BuildTradedHead(company, row, Indexed("market/company#", number), company.wealthName);
    BuildInvestPanel(company, row.node);
    company.image_lock = &BuildLock(row.node);
    BuildWaitCover(company, row.node);
}

void BuildTotals(SceneMain_Company& tab, Node& page) {
    // The slots on this page follow one another: the banner from 12 to 168, the ticker from 176 to
    // 260 and the list from 264 on. A change to one means moving those below it.
    const kit::Box box = PageSlot(page, 12, 168);
    Node& banner =
        kit::Picture(page, "banner", {.at = box.at, .size = box.size, .art = "market/banners#company"}).GetNode();
    tab.txt_totalStartCostCompany =
        &LeftLabel(banner, "txt_totalStartCostCompany", {{-100, 54}, {440, 32}}, 22, theme::LILAC);
    tab.txt_totalInvsetCostCompany =
        &LeftLabel(banner, "txt_totalInvsetCostCompany", {{-100, 24}, {440, 32}}, 22, theme::LILAC);
    tab.txt_totalCurrentCostCompany =
        &LeftLabel(banner, "txt_totalCurrentCostCompany", {{-80, -32}, {480, 78}}, 27, theme::WHITE);
}

void BuildTicker(Node& page) {
    const kit::Box box = PageSlot(page, 176, 260);
    Node& bar =
        kit::Panel(page, "ticker", {.at = box.at, .size = box.size, .color = theme::INK, .radius = 20}).GetNode();
    kit::Picture(bar, "icon", {.at = {-306, 0}, .size = {50, 50}, .art = "icon/1f4f0"});
    // The window stays still and clips, while the line inside it moves. Both texts hang under that
    // one line, so they move together.
    Node& window = kit::Group(bar, "window", {.at = {32, 0}, .size = {608, 76}});
    window.masks = true;

    auto& ticker = bar.Add<NewsTicker>();
    ticker.companyInfo = &kit::Group(window, "companyInfo");
    ticker.txt_companyName = &LeftLabel(*ticker.companyInfo, "txt_companyName", {{0, 20}, {604, 32}}, 22, theme::GOLD);
    ticker.txt_companyInfo =
        &kit::Label(*ticker.companyInfo, "txt_companyInfo",
                    {.at = {0, -15}, .size = {604, 44}, .fontSize = 22, .align = Align::Left, .wrap = true});
}

}  // namespace

SceneMain_Company& BuildCompanyTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "company", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_Company>();
    BuildTotals(tab, page);
    BuildTicker(page);
    Node& list = kit::List(page, "scroll", PageRest(page, 264));
    // Rows are added before `PlaceRows`, which lays out what the list holds by then.
    for (int i = 0; i < DataCompany::WEALTH_COMPANY_MAX_NUM; ++i) BuildRow(list, i);
    kit::PlaceRows(list);
    return tab;
}

/*
 * Builds the country page: the world map with its points, the tax bar and the list of countries,
 * plus the popup that offers the tax. Each row creates its `Country` and puts a matching point on
 * the map, so the map has to come first. The nodes are stored in the fields of `Country`,
 * `SceneMain_Country` and `CountryPopup`, which use them from then on.
 */
#include "collections/market/asset_layout.h"
#include "collections/market/country_tab.h"
#include "core/records/data_country.h"
#include "platform/base/files.h"
#include "platform/json/json.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// The map picture's own size, in which data/countries.json gives the points, with y down.
constexpr Vec2 MAP_VIEW_BOX{1000, 500};

// Turns a point of the map picture into a position from the map's centre, with y up. The point
// (750, 125) is the share (0.75, 0.25), which gives a quarter of the width to the right and a
// quarter of the height above the centre. Working in shares keeps the points in place at whatever
// size the map is drawn.
Node& BuildPoint(Node& worldmap, int row, const Json& point) {
    const Vec2 share = Vec2{point["x"].Float(), point["y"].Float()} / MAP_VIEW_BOX;
    const Vec2 at = Vec2{share.x - 0.5f, 0.5f - share.y} * worldmap.size;
    return kit::Picture(worldmap, Indexed("point", row), {.at = at, .size = {13, 13}, .art = "market/banners#point"})
        .GetNode();
}

void BuildRows(Node& list, Node& worldmap) {
    const Json file = Json::Load(AssetPath("data/countries.json"));
    for (int i = 0; i < DataCountry::COUNTRY_MAX_NUM; ++i) {
        // Two numbers are in play: `i` fixes the price and the record, while `shown` picks the
        // flag, the name and the point. Mixing them up would put a country's point in the wrong
        // place for some languages.
        const int shown = Country::ShownIn(i);
        const auto row = kit::Row(list, std::to_string(i), ASSET_HEAD_HEIGHT);
        auto& country = row.node.Add<Country>(i);
        Node& head = BuildAssetHead(country, row, Indexed("market/flags#", shown), Tr("Country", shown));
        country.txt_startTax = &AssetDetail(head, "txt_startTax");
        // The price goes once it is paid, and would leave a gap above the tax.
        std::swap(country.txt_startTax->GetNode().position.y, country.txt_startCost->GetNode().position.y);
        // The node is named after the row but placed by the shown country, so the file needs a
        // point for each country.
        country.worldmapPoint = &BuildPoint(worldmap, i, file["points"].Items().at(shown));
    }
    kit::PlaceRows(list);
}

// Hidden until `ShowSelectPoint` first places it. The pin is 40 high and raised by 20, so its foot
// rests on the marked point. The animation sits on the pin, and the marker's own position is left
// to `ShowSelectPoint`.
Node& BuildMarker(Node& worldmap) {
    Node& marker = kit::Group(worldmap, "happyMapPoint", {.shown = false});
    kit::Picture(marker, "pin", {.at = {0, 20}, .size = {30, 40}, .art = "market/banners#pin"})
        .GetNode()
        .Add<Animator>("market#hop");
    return marker;
}

Text& BuildCount(Node& worldmap) {
    // Measured from the lower edge of the map: the centre is 26 above it, and with half of 38
    // taken off, the pill ends 7 above the edge.
    const kit::PanelSpec pill{
        .at = {0, 26 - worldmap.size.y / 2}, .size = {270, 38}, .color = theme::INK.WithAlpha(0.8f)};
    return kit::Label(kit::Panel(worldmap, "count", pill).GetNode(), "txt_happyCountry",
                      {.size = {246, 34}, .fontSize = 22});
}

void BuildTaxBar(SceneMain_Country& tab, Node& page) {
    // Fits between the map, which ends at 356, and the list, which starts at 494.
    const kit::Box box = PageSlot(page, 364, 490);
    Node& bar = kit::Panel(page, "tax", {.at = box.at, .size = box.size, .color = theme::PLUM, .radius = 20}).GetNode();
    tab.txt_totalTax =
        &kit::Label(bar, "txt_totalTax", {.at = {-90, 0}, .size = {464, 118}, .fontSize = 22, .align = Align::Left});
    kit::Picture(bar, "coin", {.at = {-303, -8}, .size = {40, 40}, .art = theme::CASH});
    tab.btn_getTax = &kit::Button(bar, "btn_getTax",
                                  {.at = {243, 0}, .size = {182, 96}, .term = "CollectTax", .tone = Tone::Premium});
}

CountryPopup& BuildCountryPopup() {
    constexpr const char* ANSWERS[] = {"CountryYes0", "CountryYes1", "CountryYes2"};
    // The dialog hangs under the popup manager and not under the page. The tab reaches it only
    // through `countryPopup`.
    const auto dialog = kit::Dialog(PopupMgr::Instance().GetNode(), "countryPopup", {{600, 800}, "icon/1f30f"});
    auto& popup = dialog.node.Add<CountryPopup>();
    popup.txt =
        &kit::Label(dialog.box, "txt_countryPopup", {.at = {0, 184}, .size = {540, 232}, .fontSize = 30, .wrap = true});

    kit::ButtonSpec spec{.at = {0, 6}, .size = {520, 92}, .fontSize = 28};
    // The three answers differ only in their words, and each one confirms. They stand at 6, -100
    // and -206, because the one spec is moved down after each button.
    for (int i = 0; i < std::ssize(ANSWERS); ++i) {
        spec.term = ANSWERS[i];
        kit::Button(dialog.box, Indexed("btn_countryPopupYes", i), spec).onClick.Add(popup, [&popup] {
            popup.Confirm();
        });
        spec.at.y -= 106;
    }
    // The no button closes the dialog without confirming, so the tax stays uncollected.
    kit::Closes(kit::DialogButton(dialog, "btn_countryPopupNo", 0, {.term = "CountryNo", .tone = Tone::Danger}));
    return popup;
}

}  // namespace

SceneMain_Country& BuildCountryTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "country", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_Country>();
    const kit::Box map = PageSlot(page, 10, 356);
    Node& worldmap = kit::Picture(page, "worldmap", {.at = map.at, .size = map.size, .art = "market/world"}).GetNode();
    BuildRows(kit::List(page, "scroll", PageRest(page, 494)), worldmap);
    // Added after the rows, so the count and the marker come after the points among the map's
    // children.
    tab.txt_happyCountry = &BuildCount(worldmap);
    tab.happyMapPoint = &BuildMarker(worldmap);
    BuildTaxBar(tab, page);
    tab.countryPopup = &BuildCountryPopup();
    return tab;
}

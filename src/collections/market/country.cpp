/*
 * Prices the countries, buys them and writes the texts of their rows. Prices are worked out at
 * compile time from a short table of steps, and the tax follows from the price. A purchase shows
 * the card, acquires the country, has the record renew its tax, refreshes the texts and saves, in
 * that order.
 */
#include "collections/market/country.h"

#include "collections/cartoons/popup_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/lang/languages.h"

namespace {

/// Each price is the one before it plus a step, which holds up to and including a row.
struct PriceRun {
    int lastRow;
    double step;
};
// Row 0 costs 4e15. Rows 1 to 3 add 2e15 each, giving 6e15, 8e15 and 1e16, and row 4 adds 2e16,
// giving 3e16.
constexpr PriceRun PRICE_RUNS[] = {{0, 4e15},  {3, 2e15},  {5, 2e16},  {24, 5e16}, {44, 1e17}, {58, 5e17}, {78, 1e18},
                                   {90, 5e18}, {91, 1e19}, {95, 1e20}, {96, 5e20}, {97, 1e21}, {98, 3e21}, {99, 5e21}};

// The runs must be in rising order and end at the last row. A run past the end fails to compile,
// and one that stops short leaves prices of 0.
constexpr auto START_COSTS = [] {
    std::array<double, DataCountry::COUNTRY_MAX_NUM> costs{};
    double cost = 0;
    int row = 0;
    for (const auto [lastRow, step] : PRICE_RUNS) {
        while (row <= lastRow) costs[row++] = cost += step;
    }
    return costs;
}();

// Share of the price paid each second: a price of 4e15 brings 8e9, so a country earns back its
// price in 500,000 seconds.
constexpr double TAX_RATE = 2e-6;

/// By `DataMgr::LanguageIndex`: South Korea, Japan, China and the United States.
constexpr int HOME_COUNTRIES[] = {99, 96, 97, 98};

}  // namespace

Country::Country(int num)
    : Asset(START_COSTS[num], Config::COLOR_LEMON), countryIndex(num), currentTax(startCost * TAX_RATE) {}

// With home 96, the last row shows 96 and row 96 shows the last country. If home is the last row
// already, each row shows itself.
int Country::ShownIn(int row) {
    constexpr int DEAREST = DataCountry::COUNTRY_MAX_NUM - 1;
    const int home = HOME_COUNTRIES[DataMgr::GetLanguage()];
    return row == DEAREST ? home : row == home ? DEAREST : row;
}

void Country::Buy() {
    if (!IsAvailableToUpgrade()) return;
    auto& data = DataMgr::Instance();
    CartoonMgr::Instance().popupCartoon->ShowCartoon("Country", countryIndex);
    Acquire();
    // Comes after `Acquire`, so that this country is already owned when the tax is worked out.
    data.main.dataCountry.SetTotalTax();
    SetText();
    SceneMain::Instance().SetText();
    data.Save();
}

void Country::ShowCard() const {
    const auto& cartoons = CartoonMgr::Instance();
    if (!cartoons.IsUnlocked(eCARTOON::country, countryIndex)) return;
    cartoons.popupCartoon->ShowCartoon("Country", countryIndex);
}

void Country::SetText() {
    SetPurchaseText("ViewInfo");
    txt_startCost->GetNode().SetShown(!IsOwned());
    txt_startTax->Set("+" + ConvertUnit::SetUnitForCash(currentTax) + Tr("PerSec"));
    worldmapPoint->SetShown(IsOwned());
}

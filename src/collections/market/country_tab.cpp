/*
 * Handles the presses on the country tab and keeps its totals up to date. A row press buys a
 * country or shows the card of an owned one, then moves the map marker. The tax button opens a
 * popup whose yes pays out the collected tax. Texts read the amounts from `DataCountry` each time,
 * so neither the tab nor the popup keeps a copy.
 */
#include "collections/market/country_tab.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;

DataCountry& Record() {
    return DataMgr::Instance().main.dataCountry;
}

}  // namespace

void CountryPopup::ShowCountryPopup() {
    Open(Message());
    SetOnTouchYes(Collect);
}

// `SetShownText` calls this on each refresh, so the amount in an open popup keeps up with the tax
// that is still coming in.
void CountryPopup::SetCountryPopupText() {
    if (GetNode().IsShown()) txt->Set(Message());
}

std::string CountryPopup::Message() {
    return Tr("CountryMsg1") + "\n" + Replace(Tr("CountryMsg2"), "{}", Money(Record().totalTax));
}

void CountryPopup::Collect() {
    // The notice reads `totalTax` before `GetCashFromCountry` runs, so it names the sum as it
    // stood at the yes.
    Popup::Instance().ShowDefaultPopup(theme::CASH, Tr("CountryGotMoney:") + Money(Record().totalTax));
    Record().GetCashFromCountry();
    DataMgr::Instance().Save();
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::cash);
    SceneMain::Instance().SetText();
}

void SceneMain_Country::SetButton() {
    btn_getTax->onClick.Add(*this, [this] {
        // With no tax collected the press does nothing.
        if (Record().totalTax > 0) countryPopup->ShowCountryPopup();
    });
    for (Country* country : Record().countryArr) {
        country->image_buy->onClick.Add(*this, [this, country] { OnPressRow(*country); });
    }
}

void SceneMain_Country::OnPressRow(Country& country) {
    if (country.IsOwned()) {
        country.ShowCard();
    } else {
        country.Buy();
    }
    // Asked again because `Buy` may have refused. A country that could not be bought leaves the
    // marker where it was.
    if (country.IsOwned()) ShowSelectPoint(country);
    CheckButton();
}

void SceneMain_Country::ShowSelectPoint(const Country& country) {
    // The marker and the points are both children of the map, so the position can be copied as it
    // is.
    happyMapPoint->position = country.worldmapPoint->position;
    happyMapPoint->Show();
}

void SceneMain_Country::SetShownText() {
    const DataCountry& record = Record();
    txt_totalTax->Set(Tr("CountryTotalTax") + "\n         <size=32><color=yellow>" + Money(record.totalTax) +
                      "</color></size>\n         (+" + Money(record.taxPerSeconds) + Tr("PerSec") + ")");
    txt_happyCountry->Set(Indexed(Tr("HappyCountry:"), record.totalCountryNum) + Tr("CountryCnt"));
    countryPopup->SetCountryPopupText();
}

bool SceneMain_Country::IsAvailableToUpgrade() const {
    return std::ranges::any_of(Record().countryArr, &Asset::IsAvailableToUpgrade);
}

// Also run after each press, since a purchase changes the cash and with it what the other rows can
// offer.
void SceneMain_Country::CheckButton() {
    for (Country* country : Record().countryArr) country->CheckBuyButton();
}

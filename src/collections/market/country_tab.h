#pragma once

#include "collections/market/country.h"
#include "collections/market/market_tab.h"
#include "ui/popups/base_popup.h"

/// Offers the tax that has come in. What it pays is the total at the moment of the yes.
class CountryPopup : public BasePopup {
public:
    void ShowCountryPopup();
    void SetCountryPopupText();

private:
    static std::string Message();
    static void Collect();
};

/// The countries, the world map and the tax.
class SceneMain_Country : public MarketTab {
public:
    Text* txt_totalTax = nullptr;
    Text* txt_happyCountry = nullptr;
    Button* btn_getTax = nullptr;
    /// Marks the country that was last bought or looked at.
    Node* happyMapPoint = nullptr;
    CountryPopup* countryPopup = nullptr;

    void SetButton() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;

private:
    void SetShownText() override;
    void OnPressRow(Country& country);
    void ShowSelectPoint(const Country& country);
};

SceneMain_Country& BuildCountryTab(Node& menuParent);

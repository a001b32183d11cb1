/*
 * Saves the countries and the tax they have gathered. SetTotalTax derives the rate per second from
 * the owned countries, DataMgr adds that rate to totalTax every second, and GetCashFromCountry
 * pays it out.
 */
#include "core/records/data_country.h"

#include "collections/market/country.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"

void DataCountry::Assign() {
    countryArr = SceneMain::Instance().Tab(eMENU::country)->GetNode().GetAll<Country>();
}

void DataCountry::Save() {
    SaveDouble("totalTax", totalTax);
    for (int i = 0; i < COUNTRY_MAX_NUM; ++i) {
        SaveInt(Indexed("countryState", i), countryArr[i]->state);
        // Never read back: the tax follows from the price.
        SaveDouble(Indexed("countryCurrentTax", i), countryArr[i]->currentTax);
    }
}

void DataCountry::Load() {
    totalTax = LoadDouble("totalTax", 0, MONEY_BOUNDS);
    for (int i = 0; i < COUNTRY_MAX_NUM; ++i) {
        // Unlike a company, a country has no sold state, so the range ends at OWNED.
        countryArr[i]->state = LoadInt(Indexed("countryState", i), 0, {Asset::NOT_BOUGHT, Asset::OWNED});
    }
    SetTotalTax();
}

// Must run again whenever a country's ownership or tax changes. Two owned countries with taxes of
// 30 and 50 give 80 a second, or 4800 a minute.
void DataCountry::SetTotalTax() {
    taxPerSeconds = SumOverOwned(countryArr, &Country::currentTax);
    totalCountryNum = static_cast<int>(std::ranges::count_if(countryArr, &Country::IsOwned));
}

void DataCountry::GetCashFromCountry() {
    // The exchange empties totalTax before AddCash starts, so the same tax cannot be paid twice.
    DataMgr::Instance().AddCash(std::exchange(totalTax, 0));
}

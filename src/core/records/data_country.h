#pragma once

#include <vector>

#include "core/base_data.h"

class Country;

/// The countries and their tax.
class DataCountry : public BaseData {
public:
    static constexpr int COUNTRY_MAX_NUM = 100;

    std::vector<Country*> countryArr;
    double taxPerSeconds = 0;
    /// How many are owned.
    int totalCountryNum = 0;
    /// The tax that waits to be collected.
    double totalTax = 0;

    void Assign() override;
    void Save() override;
    void Load() override;

    /// Works out the tax per second, and counts the countries that pay it.
    void SetTotalTax();
    void GetCashFromCountry();
};

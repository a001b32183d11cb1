#pragma once

#include <array>
#include <vector>

#include "core/base_data.h"

class WealthCompany;

/// The companies. The totals are over the owned ones.
class DataCompany : public BaseData {
public:
    static constexpr int WEALTH_COMPANY_MAX_NUM = 10;

    std::vector<WealthCompany*> wealthCompanyArr;
    /// 0 while the company is not owned.
    std::array<int, WEALTH_COMPANY_MAX_NUM> investLevelArr{};
    /// The share of what was paid for it by which the next company moves.
    double companyMultiplyValue = 1e-4;
    double totalCompanyCurrentCost = 0;
    double totalCompanyStartCost = 0;
    double totalCompanyInvestCost = 0;

    void Assign() override;
    void Init() override;
    void Save() override;
    void Load() override;

    /// Sums them afresh: totals kept by adding and subtracting would not return to exactly 0.
    void SetTotals();
    /// Fractions, for the buff totals.
    double TabBuff() const;
    double SecondsBuff() const;
};

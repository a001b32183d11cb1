#pragma once

#include <array>
#include <vector>

#include "core/base_data.h"

class Wealth;

enum class eWEALTH { collection, realestate, building, island };

/// The wealth items.
class DataWealth : public BaseData {
public:
    static constexpr int WEALTH_CNT = 4;
    /// By `eWEALTH`.
    static constexpr std::array<int, WEALTH_CNT> WEALTH_MAX_NUM{20, 20, 20, 10};

    /// By kind, then by row.
    std::array<std::vector<Wealth*>, WEALTH_CNT> wealthArr;
    /// The share of its start price by which the next item moves.
    double wealthMultiplyValue = 1e-4;

    /// An item's number when the kinds are counted on from one another.
    static constexpr int GlobalIndex(int kind, int row) {
        for (int lower = 0; lower < kind; ++lower) row += WEALTH_MAX_NUM[lower];
        return row;
    }

    void Assign() override;
    void Save() override;
    void Load() override;

    /// Over the owned items of a kind.
    double GetTotalCurrentCost(int index) const;
    double GetTotalStartCost(int index) const;
};

#pragma once

#include "collections/market/asset.h"
#include "core/records/data_wealth.h"

/// By `eWEALTH`: the term of the kind, and the stem of its items' terms.
inline constexpr std::array<const char*, DataWealth::WEALTH_CNT> WEALTH_TERMS{"Collection", "RealEstate", "Building",
                                                                              "Island"};

/// A wealth item, whose price only ever rises while it is owned.
class Wealth : public TradedAsset {
public:
    Wealth(int type, int num);

    /// Its `eWEALTH`.
    const int wealthType;
    /// The number of its story and its picture: the global index, or an island's own row.
    const int index;

    /// Once the record has loaded its fields.
    void Init();
    bool IsIsland() const { return wealthType == static_cast<int>(eWEALTH::island); }
    /// One market step of an owned item.
    void AddCost(double Value);
    void ChangeIncreaseValue();
    void BuyWealth();
    /// The caller saves, so that selling many takes one save.
    void SellWealth();

private:
    std::string PercentText() const override { return "▲" + GainText(currentCost, startCost); }
    void ShowStory() const;
};

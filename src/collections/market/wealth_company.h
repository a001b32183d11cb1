#pragma once

#include "collections/market/asset.h"

/// A company. Its price moves either way once a minute, and each invest level adds to the buffs.
/// Once sold it waits, in the state `SOLD`, before it can be bought again.
class WealthCompany : public TradedAsset {
public:
    static constexpr int MAX_INVEST_LEVEL = 5;
    static constexpr std::chrono::seconds COOLTIME = 60s;

    explicit WealthCompany(int num);

    const int companyIndex;
    const std::string wealthName;
    /// What the levels above the first have cost, and what the next one does.
    double totalInvestCost = 0;
    double investCost = 0;
    /// Fractions.
    double tabBuff = 0;
    double secondsBuff = 0;
    /// Its line on the news ticker.
    std::string currentNotice;

    Node* invest = nullptr;
    Button* btn_invest = nullptr;
    Text* txt_title = nullptr;
    Text* txt_totalInvestCost = nullptr;
    Text* txt_buff = nullptr;
    Text* txt_investCost = nullptr;
    /// Stands in for the invest panel while the company is not owned.
    Node* image_lock = nullptr;
    Node* image_cool = nullptr;
    Text* txt_time = nullptr;
    Text* txt_info = nullptr;

    /// Once the record has loaded its fields. A wait that a restart cut short begins anew.
    void Init();
    /// One market step of an owned company; 0 leaves the price where it is, whatever the trend.
    void AddCost(double Value);
    void ChangeIncreaseValue();
    void BuyWealth();
    void SellWealth();
    void Invest();

    void SetText() override;
    std::string PercentText() const override;

private:
    int InvestLevel() const;
    /// Stores the level, and works out all that follows from it.
    void SetInvestLevel(int level);
    void ChangeInvestLevel(int level);
    void SetInvestText();
    Routine DoCooling(std::string text);
};

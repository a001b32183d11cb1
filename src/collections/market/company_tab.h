#pragma once

#include "collections/market/market_tab.h"
#include "collections/market/wealth_company.h"

/// Shows the news of each owned company in turn, and then nothing for a while. It resumes where it was hidden.
class NewsTicker : public Component {
public:
    /// The moving line, which holds the two texts.
    Node* companyInfo = nullptr;
    Text* txt_companyName = nullptr;
    Text* txt_companyInfo = nullptr;

    void OnShow() override { Start(StartShowCompanyInfo()); }

private:
    Routine StartShowCompanyInfo();
    /// Null for the blank line.
    Routine ChangeCompanyInfo(const WealthCompany* company);

    int infoIndex = 0;
};

/// The companies, and the totals of those that are owned.
class SceneMain_Company : public MarketTab {
public:
    Text* txt_totalStartCostCompany = nullptr;
    Text* txt_totalInvsetCostCompany = nullptr;
    Text* txt_totalCurrentCostCompany = nullptr;

    void SetButton() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;

private:
    void SetShownText() override;
    void OnPressRow(WealthCompany& company);
};

SceneMain_Company& BuildCompanyTab(Node& menuParent);

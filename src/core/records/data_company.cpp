/*
 * Saves and restores the companies and sums their costs and buffs. State and price live in the
 * scene's WealthCompany components, the investment levels in the record. Assign must come first,
 * because the other methods work on the list it gathers.
 */
#include "core/records/data_company.h"

#include "collections/market/wealth_company.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"

void DataCompany::Assign() {
    // The order found here becomes the index in the save keys, so rearranging the companies in the
    // scene would swap their saved states. Save and Load expect at least ten.
    wealthCompanyArr = SceneMain::Instance().Tab(eMENU::company)->GetNode().GetAll<WealthCompany>();
}

void DataCompany::Init() {
    for (WealthCompany* company : wealthCompanyArr) company->Init();
}

void DataCompany::Save() {
    for (int i = 0; i < WEALTH_COMPANY_MAX_NUM; ++i) {
        SaveInt(Indexed("wealthCompanyState", i), wealthCompanyArr[i]->state);
        SaveDouble(Indexed("wealthCompanyCurrentCost", i), wealthCompanyArr[i]->currentCost);
        SaveInt(Indexed("investLevel", i), investLevelArr[i]);
    }
}

void DataCompany::Load() {
    for (int i = 0; i < WEALTH_COMPANY_MAX_NUM; ++i) {
        WealthCompany& company = *wealthCompanyArr[i];
        // The state is loaded before the investment level, because IsOwned decides whether that
        // level is read at all. A sold company gets 0, like one never bought.
        company.state = LoadInt(Indexed("wealthCompanyState", i), 0, {Asset::NOT_BOUGHT, Asset::SOLD});
        company.currentCost = LoadDouble(Indexed("wealthCompanyCurrentCost", i), 0, MONEY_BOUNDS);
        investLevelArr[i] =
            company.IsOwned() ? LoadInt(Indexed("investLevel", i), 0, {1, WealthCompany::MAX_INVEST_LEVEL}) : 0;
    }
}

// Prices move without updating these sums, so this has to run after each round of changes.
void DataCompany::SetTotals() {
    totalCompanyCurrentCost = SumOverOwned(wealthCompanyArr, &WealthCompany::currentCost);
    totalCompanyStartCost = SumOverOwned(wealthCompanyArr, &WealthCompany::startCost);
    totalCompanyInvestCost = SumOverOwned(wealthCompanyArr, &WealthCompany::totalInvestCost);
}

double DataCompany::TabBuff() const {
    return SumOverOwned(wealthCompanyArr, &WealthCompany::tabBuff);
}

double DataCompany::SecondsBuff() const {
    return SumOverOwned(wealthCompanyArr, &WealthCompany::secondsBuff);
}

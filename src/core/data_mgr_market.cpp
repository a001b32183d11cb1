/*
 * Moves the prices of the owned assets and companies, each group on its own repeating step. A
 * second countdown per group, redrawn at random when it drops below 0, decides when the items also
 * get a new increase value. StartMarkets refreshes the companies once with a step of 0 before the
 * repeats begin.
 */
#include "collections/market/wealth.h"
#include "collections/market/wealth_company.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/random.h"
#include "platform/clock/clock.h"

namespace {

constexpr Ticks WEALTH_PERIOD = 2s;
constexpr Ticks COMPANY_PERIOD = 60s;

void Reseed() {
    using HundredNanoseconds = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // The cast keeps the low 32 bits of the tick count. They change every 100 ns and wrap after
    // about 429 seconds.
    Random::Seed(static_cast<uint32_t>(HundredNanoseconds(Clock::LocalNow() - MIN_DATE).count()));
}

}  // namespace

void DataMgr::StartMarkets() {
    SetCompanyCostData(true);
    Reseed();
    Start(Repeat(WEALTH_PERIOD, &DataMgr::IncreaseNormalWealthCost));
    Start(Repeat(COMPANY_PERIOD, &DataMgr::ChangeCompanyWealthCost));
}

void DataMgr::IncreaseNormalWealthCost() {
    DataWealth& wealth = main.dataWealth;
    timeForNormalWealth -= ToSeconds(WEALTH_PERIOD);
    for (const auto& kind : wealth.wealthArr) {
        for (Wealth* item : kind) {
            if (!item->IsOwned()) continue;
            if (timeForNormalWealth < 0) item->ChangeIncreaseValue();
            item->AddCost(wealth.wealthMultiplyValue);
            // Drawn after use, so this value moves the next owned item, and the last one drawn
            // waits for the next pass. A product of 1000 gives 0.0003.
            wealth.wealthMultiplyValue = ProductOfThreeDraws(0, 10) * 3e-7;
        }
    }
    // Redrawn only after the loop, so that every owned item sees the same expired countdown.
    if (timeForNormalWealth < 0) timeForNormalWealth = Random::Range(30.f, 1800.f);
    Reseed();
}

void DataMgr::ChangeCompanyWealthCost() {
    // Must come before SetCompanyCostData, which reads this countdown to decide on new increase
    // values.
    timeForCompanyWealth -= ToSeconds(COMPANY_PERIOD);
    SetCompanyCostData(false);
    if (timeForCompanyWealth < 0) timeForCompanyWealth = Random::Range(180.f, 3600.f);
    Reseed();
}

void DataMgr::SetCompanyCostData(bool isFirst) {
    DataCompany& companies = main.dataCompany;
    for (WealthCompany* company : companies.wealthCompanyArr) {
        if (!company->IsOwned()) continue;
        company->AddCost(isFirst ? 0 : companies.companyMultiplyValue);
        // The draws may be negative, so a price can fall: a product of -300 gives -0.0006. The
        // first pass leaves the stored step for the next one.
        if (!isFirst) companies.companyMultiplyValue = ProductOfThreeDraws(-3, 10) * 2e-6;
        if (timeForCompanyWealth < 0) company->ChangeIncreaseValue();
    }
    companies.SetTotals();
    SceneMain::Instance().SetText();
}

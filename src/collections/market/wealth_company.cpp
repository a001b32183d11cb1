/*
 * Runs a company through its life: purchase, investment, market moves, sale and the wait that
 * follows. The invest level lives in `DataCompany`, and the buffs and costs here are worked out
 * from it, so changes go through `SetInvestLevel`. `ChangeInvestLevel` also renews the game's
 * totals and texts. Each event leaves a line of news in `currentNotice` for the ticker.
 */
#include "collections/market/wealth_company.h"

#include "collections/cartoons/popup_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"
#include "platform/lang/languages.h"
#include "ui/countdown.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;

constexpr std::array<double, DataCompany::WEALTH_COMPANY_MAX_NUM> START_COSTS{2e13, 4e13, 6e13, 8e13, 1e14,
                                                                              2e14, 3e14, 5e14, 1e15, 5e15};
// Shares of the start price.
constexpr double LOWEST_PRICE = 0.5;
constexpr double BOOM_PRICE = 1.5;
constexpr double INVEST_COST_PER_LEVEL = 0.1;

// Fractions per level: at level 5 the two buffs are 3.0 and 1.5, shown as 300% and 150%.
constexpr double TAB_BUFF_PER_LEVEL = 0.6;
constexpr double SECONDS_BUFF_PER_LEVEL = 0.3;

// A group of numbered terms with a common stem. `length` has to match the number of terms that the
// language files hold for it.
struct NewsPool {
    const char* stem;
    int length;

    std::string Draw() const { return Tr(stem, Random::Range(0, length)); }
};
constexpr NewsPool NORMAL_NEWS{"CompanyNormalText", 56};
constexpr NewsPool POSITIVE_NEWS{"CompanyPositiveText", 7};
constexpr NewsPool NEGATIVE_NEWS{"CompanyNegativeText", 48};
constexpr NewsPool BUY_NEWS{"CompanyBuyText", 18};
constexpr NewsPool INVEST_NEWS{"CompanyInvestText", 11};
constexpr NewsPool COOLTIME_NEWS{"CompanyCoolTimeText", 7};

// For a start price of 2e13, anything below it draws bad news and anything above 3e13 good news.
// Both limits themselves count as normal.
const NewsPool& NewsAt(double price, double start) {
    return price < start ? NEGATIVE_NEWS : price > start * BOOM_PRICE ? POSITIVE_NEWS : NORMAL_NEWS;
}

}  // namespace

// The name is looked up once, in the language that is set at this moment, and stays as it is.
WealthCompany::WealthCompany(int num)
    : TradedAsset(START_COSTS[num], Config::COLOR_WHITE), companyIndex(num), wealthName(Tr("Company", num)) {}

void WealthCompany::Init() {
    if (!IsOwned()) currentCost = startCost;
    // Passes the loaded level back in to work out the buffs and costs, which start at 0.
    SetInvestLevel(InvestLevel());
    if (state == SOLD) DataMgr::Instance().Start(DoCooling(Tr("CompanyPurchaseWaiting")));
}

int WealthCompany::InvestLevel() const {
    return DataMgr::Instance().main.dataCompany.investLevelArr[companyIndex];
}

void WealthCompany::SetInvestLevel(int level) {
    DataMgr::Instance().main.dataCompany.investLevelArr[companyIndex] = level;
    tabBuff = level * TAB_BUFF_PER_LEVEL;
    secondsBuff = level * SECONDS_BUFF_PER_LEVEL;
    const double step = startCost * INVEST_COST_PER_LEVEL;
    investCost = step * level;
    // The sum of the steps below this level. With a start price of 2e13 a step is 2e12, so level 3
    // has cost 2e12 + 4e12 = 6e12, and the next level costs 6e12. Levels 0 and 1 give 0. The
    // division is exact, since one of two neighbouring numbers is even.
    totalInvestCost = step * (level * (level - 1) / 2);
}

void WealthCompany::ChangeInvestLevel(int level) {
    auto& data = DataMgr::Instance();
    // Comes first, because the totals and texts below have to see the new level.
    SetInvestLevel(level);
    data.SetTotalBuff();
    data.main.dataCompany.SetTotals();
    SetText();
    SceneMain::Instance().SetText();
}

void WealthCompany::AddCost(double Value) {
    // Investment widens the moves, up as well as down. With a start price of 2e13, 6e12 invested
    // and a combined share of 1e-4, the price moves by 2.6e9. Even when `Value` is 0, the lower
    // limit is applied and fresh news is drawn.
    if (Value != 0) currentCost += (startCost + totalInvestCost) * (increaseValue + Value);
    currentCost = std::max(currentCost, startCost * LOWEST_PRICE);
    currentNotice = NewsAt(currentCost, startCost).Draw();
    if (GetNode().IsShown()) SetText();
}

void WealthCompany::ChangeIncreaseValue() {
    increaseValue = ProductOfThreeDraws(-3, 15) * 1e-6;
}

void WealthCompany::BuyWealth() {
    // The test for `NOT_BOUGHT` is what refuses a purchase during the wait after a sale.
    if (state != NOT_BOUGHT || !IsAvailableToUpgrade()) return;
    CartoonMgr::Instance().popupCartoon->ShowCartoon("Company", companyIndex);
    Acquire();
    currentNotice = BUY_NEWS.Draw();
    // An owned company starts at level 1, so it gives buffs at once although nothing has been
    // invested.
    ChangeInvestLevel(1);
    DataMgr::Instance().Save();
}

void WealthCompany::Invest() {
    auto& data = DataMgr::Instance();
    if (!IsOwned() || InvestLevel() >= MAX_INVEST_LEVEL || data.cash < investCost) return;
    // The price and the cash must both change before `ChangeInvestLevel`, which overwrites
    // `investCost` with the cost of the next level.
    currentCost += investCost;
    data.SubtractCash(investCost);
    currentNotice = INVEST_NEWS.Draw();
    ChangeInvestLevel(InvestLevel() + 1);
    Jingle();
    data.Save();
}

void WealthCompany::SellWealth() {
    if (!IsOwned()) return;
    Release();
    // Level 0 takes away the company's buffs and clears its invested sum.
    ChangeInvestLevel(0);
    // On the state manager, so that the wait runs on while the tab is closed.
    DataMgr::Instance().Start(DoCooling(COOLTIME_NEWS.Draw()));
    DataMgr::Instance().Save();
}

Routine WealthCompany::DoCooling(std::string text) {
    const DateTime end = Clock::SteadyNow() + COOLTIME;
    txt_info->Set(std::move(text));
    image_cool->Show();
    // Measured against a fixed end instead of counting the passes, so a late wake-up does not
    // lengthen the wait.
    while (Clock::SteadyNow() < end) {
        const int seconds = static_cast<int>(RoundToEven(ToSeconds(end - Clock::SteadyNow())));
        txt_time->Set("(" + Tr("WaitTimeForPurchase") + MinutesText(seconds) + ")");
        co_await Wait(1s);
    }
    // Only now does `BuyWealth` accept the company again.
    state = NOT_BOUGHT;
    image_cool->Hide();
}

std::string WealthCompany::PercentText() const {
    // A price equal to the start price counts as a gain.
    const char* opening = currentCost >= startCost ? "<color=#00C853FF>▲" : "<color=red>▼";
    return opening + GainText(currentCost, startCost) + "</color>";
}

void WealthCompany::SetText() {
    TradedAsset::SetText();
    invest->SetShown(IsOwned());
    image_lock->SetShown(!IsOwned());
    SetInvestText();
}

void WealthCompany::SetInvestText() {
    txt_title->Set(Indexed(Tr("CompanyInvestLV"), InvestLevel()));
    txt_totalInvestCost->Set("(" + Tr("CompanyInvestMoney") + Money(totalInvestCost) + ")");
    txt_buff->Set(Tr("ClickBuff") + NumberText(tabBuff * 100) + "%    /    " + Tr("PerSecondBuff2") +
                  NumberText(secondsBuff * 100) + "%");
    // Uses the same limit as `Invest`, so no cost is offered for a level that cannot be bought.
    txt_investCost->Set(InvestLevel() < MAX_INVEST_LEVEL ? Tr("Cost:") + Money(investCost) + "\n" + Tr("Investment")
                                                         : "(MAX)");
}

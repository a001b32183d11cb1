/*
 * Runs the company market's page: its buttons, its totals and a news bar. The bar is an endless
 * routine that walks through the owned companies and starts a second routine to slide each text
 * in. Everything here reads the companies and totals from the main record, and a press on a row
 * buys or sells by the company's state.
 */
#include "collections/market/company_tab.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/lang/languages.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;

constexpr float TICKER_TRAVEL = 60;
constexpr float TICKER_STEP = 10;

const DataCompany& Record() {
    return DataMgr::Instance().main.dataCompany;
}

std::string TotalValueText(double current, double start) {
    const bool up = current >= start;
    const std::string amount = (up ? "<color=#00C853FF>" : "<color=red>") + Money(current);
    // A value of 0 gets a blank second line, which keeps the text at two lines and skips the
    // division in `GainText`.
    if (current == 0) return amount + "\n  </color>";
    return amount + "\n" + std::string(32, ' ') + (up ? "(▲" : "(▼") + GainText(current, start) + ")</color>";
}

}  // namespace

Routine NewsTicker::StartShowCompanyInfo() {
    const auto& companies = Record().wealthCompanyArr;
    while (true) {
        // The search goes on after the company shown last. With 1 and 4 owned, the passes show 1,
        // then 4, then nothing, and the index returns to 0 for a new round. This relies on
        // `companyIndex` being the company's place in the array.
        const auto next = std::find_if(companies.begin() + infoIndex, companies.end(), std::mem_fn(&Asset::IsOwned));
        const WealthCompany* company = next != companies.end() ? *next : nullptr;
        infoIndex = company ? company->companyIndex + 1 : 0;
        // Started and not awaited, so the wait below runs alongside the slide.
        Start(ChangeCompanyInfo(company));
        co_await Wait(company ? 5s : 10s);
    }
}

Routine NewsTicker::ChangeCompanyInfo(const WealthCompany* company) {
    float& y = companyInfo->position.y;
    // Six frames take the bar from 0 to 60. It then jumps to -60, where the text is swapped, and
    // five more frames bring it to -10 before it is set to 0. The speed goes by frames, not by
    // time.
    while (y < TICKER_TRAVEL) {
        y += TICKER_STEP;
        co_await NextFrame();
    }
    y = -TICKER_TRAVEL;
    // Between rounds the bar rests blank; with nothing owned yet, it says what it is for.
    const bool unused = !company && std::ranges::none_of(Record().wealthCompanyArr, &Asset::IsOwned);
    txt_companyName->Set(company ? company->wealthName + company->PercentText() : unused ? Tr("CompanyNewsTitle") : "");
    txt_companyInfo->Set(company ? company->currentNotice : unused ? Tr("CompanyNewsNone") : "");
    while (y < -TICKER_STEP) {
        y += TICKER_STEP;
        co_await NextFrame();
    }
    y = 0;
}

void SceneMain_Company::SetButton() {
    for (WealthCompany* company : Record().wealthCompanyArr) {
        // The pointer is captured by value, as the loop variable is gone when the press comes.
        company->image_buy->onClick.Add(*this, [this, company] { OnPressRow(*company); });
        company->btn_invest->onClick.Add(*this, [company] { company->Invest(); });
    }
}

void SceneMain_Company::OnPressRow(WealthCompany& company) {
    if (company.IsOwned()) {
        company.SellWealth();
    } else {
        company.BuyWealth();
    }
    // All rows are tinted again, since the cash that decides whether each can be bought has
    // changed.
    CheckButton();
}

// Writes the totals as the record holds them and sums nothing itself, so they must be up to date
// before the call.
void SceneMain_Company::SetShownText() {
    const DataCompany& record = Record();
    txt_totalStartCostCompany->Set(Tr("CompanyTotalStartCost:") + Money(record.totalCompanyStartCost));
    txt_totalInvsetCostCompany->Set(Tr("CompanyInvestMoney") + Money(record.totalCompanyInvestCost));
    txt_totalCurrentCostCompany->Set(Tr("CompanyTotalValue:") +
                                     TotalValueText(record.totalCompanyCurrentCost, record.totalCompanyStartCost));
}

// True as soon as one company that is not owned can be paid for.
bool SceneMain_Company::IsAvailableToUpgrade() const {
    return std::ranges::any_of(Record().wealthCompanyArr, &Asset::IsAvailableToUpgrade);
}

void SceneMain_Company::CheckButton() {
    for (WealthCompany* company : Record().wealthCompanyArr) company->CheckBuyButton();
}

/*
 * Runs the wealth tab, which shows one kind of item at a time. `currnetWealthMenu` holds that kind
 * and decides which totals, rows and sale the other methods work on. Presses on a row buy or sell
 * that item, and the sell-all button asks before it sells the whole kind. Items do not save their
 * own sale, so both ways of selling end in `FinishSale`.
 */
#include "collections/market/wealth_tab.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/popups/popup.h"
#include "ui/tab_btns.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;

const DataWealth& Record() {
    return DataMgr::Instance().main.dataWealth;
}

/// A label and an amount, one space apart, whether or not the label's term ends in one.
std::string Labelled(std::string_view term, double amount) {
    std::string label = Tr(term);
    if (!label.ends_with(' ')) label += ' ';
    return label + Money(amount);
}

bool HasAffordable(const std::vector<Wealth*>& kind) {
    return std::ranges::any_of(kind, &Wealth::IsAvailableToUpgrade);
}

}  // namespace

// Must run after the record has loaded, because `Wealth::Init` resets the price of items that are
// not owned.
void SceneMain_Wealth::Init() {
    for (const auto& kind : Record().wealthArr) {
        for (Wealth* item : kind) item->Init();
    }
}

void SceneMain_Wealth::SetButton() {
    tabBtns->onSelect.Add(*this, [this](int num) { OnTabBtnClick(num); });
    btn_sellAllWealth->onClick.Add(*this, [this] { AskToSellAll(); });
    // Connects the rows of all the kinds once, so choosing another kind needs no new handlers.
    for (const auto& kind : Record().wealthArr) {
        for (Wealth* item : kind) item->image_buy->onClick.Add(*this, [this, item] { OnPressRow(*item); });
    }
}

void SceneMain_Wealth::SetShownText() {
    txt_totalStartWealth->Set(Labelled("TotalPurchasePrice", Record().GetTotalStartCost(currnetWealthMenu)));
    txt_totalWealth->Set(Labelled("CurrentPrice", Record().GetTotalCurrentCost(currnetWealthMenu)));
}

void SceneMain_Wealth::SetUpgradableMark() {
    MarketTab::SetUpgradableMark();
    // Covers the hidden kinds too, so their tab buttons can show that something there is
    // affordable.
    for (int kind = 0; kind < DataWealth::WEALTH_CNT; ++kind) {
        upgrade_marks[kind]->SetShown(HasAffordable(Record().wealthArr[kind]));
    }
}

bool SceneMain_Wealth::IsAvailableToUpgrade() const {
    return std::ranges::any_of(Record().wealthArr, HasAffordable);
}

void SceneMain_Wealth::CheckButton() {
    // Only the rows of the chosen kind are brought up to date. The others catch up when
    // `OnTabBtnClick` selects them.
    for (Wealth* item : Record().wealthArr[currnetWealthMenu]) item->CheckBuyButton();
}

void SceneMain_Wealth::OnTabBtnClick(int num) {
    // Set first, since `CheckButton` and `SetText` below read it.
    currnetWealthMenu = num;
    iconImage->sprite = iconSprites[num];
    subTitleImage->sprite = subtitleSprites[num];
    titleText->Set(Tr(WEALTH_TERMS[num]));
    CheckButton();
    SetText();
}

void SceneMain_Wealth::OnPressRow(Wealth& item) {
    // An owned item is sold at once, without a question. `BuyWealth` saves by itself, so only the
    // sale needs `FinishSale`.
    if (item.IsOwned()) {
        item.SellWealth();
        FinishSale();
    } else {
        item.BuyWealth();
    }
    CheckButton();
}

void SceneMain_Wealth::AskToSellAll() {
    // An owned item is worth at least its start price, which is above 0, so a total of 0 means
    // that there is nothing to sell.
    if (Record().GetTotalCurrentCost(currnetWealthMenu) == 0) return Popup::Instance().ShowTextPopup(Tr("NoAssetsMsg"));
    wealth_allSellPopup->Open(iconSprites[currnetWealthMenu],
                              Replace(Tr("SellAllMsg"), "{}", Tr(WEALTH_TERMS[currnetWealthMenu])));
    Popup::AddOnTouchEvent(*this, [this] { SellAllWaelth(currnetWealthMenu); });
}

void SceneMain_Wealth::SellAllWaelth(int i) {
    // Goes through the whole kind, since `SellWealth` skips what is not owned. The single save
    // comes after the loop.
    for (Wealth* item : Record().wealthArr[i]) item->SellWealth();
    FinishSale();
}

void SceneMain_Wealth::FinishSale() {
    SetText();
    DataMgr::Instance().Save();
}

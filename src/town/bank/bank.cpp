/*
 * Handles the bank's trades between the player's cash and the bank record, and shows their
 * results. Plans, keypad and deposit-all all feed the same `totalDeposit`, and WithDrawCash
 * empties it along with the interest. The controls stay hidden until SetCartoon shows them with
 * the opening page, which a tap on a plan can also bring about. Each trade changes the record and
 * the cash, saves, and then refreshes the texts.
 */
#include "town/bank/bank.h"

#include "collections/cartoons/popup_cartoon.h"
#include "collections/cartoons/town_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;
constexpr const char* BANK_SPRITE = "town/buildings/bank";

DataBank& Record() {
    return DataMgr::Instance().town.dataBank;
}

}  // namespace

void Bank::Init() {
    txt_depositName->Set(Tr(Indexed("Saving", index)) + "\n<size=24><color=#574480>" + Money(cost[index]) +
                         "</color></size>");
    Tint();
}

bool Bank::IsTaken() const {
    // The flag lives in the saved record and the component keeps no copy, so Tint has to be called
    // after each change to it.
    return Record().bankButton[index];
}

void Bank::Tint() {
    button->face->Get<Image>()->color = IsTaken() ? Config::COLOR_ORANGE : Config::COLOR_WHITE;
}

void SceneTown_Bank::Init() {
    for (Bank* product : btn_Arr) product->Init();
    SetActiveButton(false);
    SetText();
}

void SceneTown_Bank::SetText() {
    txt_totalDeposit->Set(Tr("TotalSaving:") + Money(Record().totalDeposit));
    txt_interestRate->Set(Tr("Interest:") + Money(Record().interestRate));
}

void SceneTown_Bank::SetButton() {
    for (Bank* product : btn_Arr) {
        // `product` is captured by value, since the loop variable moves on to the next plan.
        product->button->onClick.Add(*this, [this, product] {
            AddTotalDepositToButton(product->index);
            SetCartoon();
        });
    }
    btn_withdraw->onClick.Add(*this, [this] { WithDrawCash(); });
    btn_freeAdd->onClick.Add(*this, [this] {
        SetKeypadSum(0);
        PopupMgr::Instance().AddPopup(*inputParent);
    });
    btn_maxAdd->onClick.Add(*this, [this] { AddMaxDeposit(); });
    for (int i = 0; i < std::ssize(btn_depositArr); ++i) {
        // Each key adds to the sum so far: 1e8 pressed three times and 1e9 once give 1.3e9. The
        // cash is not looked at until the deposit.
        btn_depositArr[i]->onClick.Add(*this, [this, i] { SetKeypadSum(freeDepositNumber + freeCost[i]); });
    }
    btn_reset->onClick.Add(*this, [this] { SetKeypadSum(0); });
    btn_yes->onClick.Add(*this, [this] {
        PopupMgr::Instance().Close(*inputParent);
        AddDeposit(freeDepositNumber);
    });
}

void SceneTown_Bank::OnShow() {
    DataBank& bank = Record();
    // Has to be counted before ShowMenu compares it with THIEF_VISIT.
    ++bank.enterBankCount;
    if (bank.totalDeposit == 0) bank.interestRate = 0;
    SetActiveButton(false);
}

void SceneTown_Bank::ShowMenu() {
    SetText();
    // An exact match, so the cartoon belongs to the fifth count and does not return at the sixth.
    if (Record().enterBankCount == THIEF_VISIT) {
        CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::townEventBankThief, 0);
    }
    SetCartoon();
}

void SceneTown_Bank::SetActiveButton(bool active) {
    // Set to 0 even when the controls are being shown, which is why SetCartoon writes its 1 after
    // this call and not before.
    state = 0;
    for (Bank* product : btn_Arr) product->GetNode().SetShown(active);
    image_titleUnder->SetShown(active);
    btn_freeAdd->GetNode().SetShown(active);
    btn_maxAdd->GetNode().SetShown(active);
}

std::optional<Page> SceneTown_Bank::OpeningPage() const {
    return CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, static_cast<int>(eTOWN_MENU::bank)).pageList[0];
}

void SceneTown_Bank::SetCartoon() {
    if (state != 0) return;
    SetActiveButton(true);
    state = 1;
    // OpeningPage here returns a page and never an empty optional, but it takes the first entry,
    // so the cartoon's page list must not be empty.
    CartoonMgr::Instance().townCartoon->SetCartoonToTown(*OpeningPage());
}

void SceneTown_Bank::AddTotalDepositToButton(int index) {
    auto& data = DataMgr::Instance();
    Bank& product = *btn_Arr[index];
    // A plan already taken costs nothing more; the tap merely refreshes the texts. Cash equal to
    // the price is enough.
    if (!product.IsTaken()) {
        if (data.cash < Bank::cost[index]) return ShowLackOfMoney();
        Record().bankButton[index] = true;
        Record().totalDeposit += Bank::cost[index];
        data.SubtractCash(Bank::cost[index]);
        data.Save();
        product.Tint();
        CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::townEventBankDeposit, index);
    }
    SetText();
}

// The keypad has closed by now, and the cash may have changed while it was open: it is counted again here.
void SceneTown_Bank::AddDeposit(double amount) {
    auto& data = DataMgr::Instance();
    if (amount > data.cash) return ShowLackOfMoney();
    Record().totalDeposit += amount;
    data.SubtractCash(amount);
    data.Save();
    SetText();
    Popup::Instance().ShowTextPopup(Tr("AddDeposit"));
}

void SceneTown_Bank::AddMaxDeposit() {
    auto& data = DataMgr::Instance();
    // Copied first, so that the deposit and the subtraction use one and the same number. No plan
    // is marked as taken by this.
    const double cash = data.cash;
    Record().totalDeposit += cash;
    data.SubtractCash(cash);
    data.Save();
    SetText();
}

void SceneTown_Bank::WithDrawCash() {
    auto& data = DataMgr::Instance();
    DataBank& bank = Record();
    // Paid out before the zeroes below: `bank` refers to the record itself, so the other order
    // would pay nothing.
    data.AddCash(bank.totalDeposit);
    data.AddCash(bank.interestRate);
    bank.totalDeposit = 0;
    bank.interestRate = 0;
    bank.bankButton.fill(false);
    data.Save();
    // Comes after the flags are cleared, because Tint reads them to choose the colour.
    for (Bank* product : btn_Arr) product->Tint();
    SetText();
}

void SceneTown_Bank::SetKeypadSum(double sum) {
    freeDepositNumber = sum;
    txt_total->Set(Money(freeDepositNumber));
}

void SceneTown_Bank::ShowLackOfMoney() {
    Popup::Instance().ShowDefaultPopup(BANK_SPRITE, Tr("LackOfMoney"));
}

/*
 * Takes cash for the hall's gifts and turns them into points. A purchase checks the cash, pays,
 * changes the record and saves before its cartoon or popup starts, so what follows shows a result
 * already stored. The free gift's angel is drawn later, when the thank-you closes, and saves its
 * own points. CheckButton renews colours and totals after a deal, and on DataMgr::UICheckButton
 * while the hall is shown.
 */
#include "town/donate/donate.h"

#include "collections/cartoons/popup_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "services/account/account_mgr.h"
#include "ui/popups/popup.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;
constexpr const char* ANGEL_SPRITE = "town/donate#angel";
constexpr const char* FREE_SPRITE = "icon/1f49d";

DataDonate& Record() {
    return DataMgr::Instance().town.dataDonate;
}

/// Both go to the house's unspent stat points and to the hall's own count.
void GrantPoints(int points) {
    DataMgr::Instance().town.dataHouse.extraPoint += points;
    Record().point += points;
}

}  // namespace

void ShowAngel(int points) {
    Popup::Instance().ShowDefaultPopup(ANGEL_SPRITE, Replace(Tr("DonateAngelMsg"), "{}", std::to_string(points)));
}

void Donate::Init() {
    txt_name->Set(Tr(Indexed("Donate", index)));
    txt_done->Set(Tr(Indexed("Donate", index)) + " <color=#168A52>" + Tr("Completed") + "</color>\n<color=blue>" +
                  Tr("DonationPoint:") + std::to_string(DataDonate::DONATE_POINTS[index]) + "</color>");
    CheckDonateBuy();
    SetText();
}

void Donate::SetText() {
    txt_cost->Set(Money(DataDonate::DONATE_COSTS[index]));
    // The level reads as in every other list, not in a form of its own.
    txt_level->Set(ConvertUnit::LevelText(Record().donateLevel[index]));
}

bool Donate::IsGiven() const {
    return Record().donateLevel[index] > 0;
}

void Donate::CheckBuyButton() {
    if (IsGiven()) {
        // The colour is a hint and does not disable the button; BuyDonate makes its own check of
        // the cash.
        image_btn->color = Config::COLOR_GOLD;
    } else {
        image_btn->color =
            DataMgr::Instance().cash >= DataDonate::DONATE_COSTS[index] ? Config::COLOR_ORANGE : Config::COLOR_LEMON;
    }
}

void Donate::CheckDonateBuy() {
    for (Text* offer : {txt_name, txt_level, txt_cost}) offer->GetNode().SetShown(!IsGiven());
    btn_buy->GetNode().SetShown(!IsGiven());
    txt_done->GetNode().SetShown(IsGiven());
}

void Donate::BuyDonate() {
    auto& data = DataMgr::Instance();
    const double cost = DataDonate::DONATE_COSTS[index];
    // A given gift is refused here too, so a second call can neither charge nor grant points
    // again.
    if (IsGiven() || data.cash < cost) return;

    data.SubtractCash(cost);
    GrantPoints(DataDonate::DONATE_POINTS[index]);
    Record().donateLevel[index] = 1;
    data.Save();
    SetText();
    const int points = DataDonate::DONATE_POINTS[index];
    // The points are captured by value, because the local is gone by the time the cartoon calls
    // back. The callback just shows them; they were granted above.
    CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::townDonate, index, [points] { ShowAngel(points); });
}

void SceneTown_Donate::Init() {
    for (Donate* row : btn_donateArr) row->Init();
    SetFreeText();
}

void SceneTown_Donate::SetText() {
    // Init leaves this text alone; the first OnShow fills it through CheckButton.
    txt_totalDonate->Set("<color=red>" + Tr("TotalDonation:") + Money(Record().GetTotalDonate()) +
                         "</color>\n<color=blue>" + Tr("DonationPoint:") + std::to_string(Record().point) + "</color>");
}

void SceneTown_Donate::SetButton() {
    for (Donate* row : btn_donateArr) {
        row->btn_buy->onClick.Add(*this, [this, row] {
            row->BuyDonate();
            row->CheckDonateBuy();
            // The payment may have put other gifts out of reach, so the whole list is coloured
            // again, not just this row.
            CheckButton();
        });
    }
    btn_freeDonate->onClick.Add(*this, [this] { BuyFreeDonate(); });
    btn_ranking->onClick.Add(*this, [this] { ShowBoardOnceOnline(*this, [this] { ShowLeaderBoardEvent(); }); });
}

void SceneTown_Donate::OnShow() {
    // Paired with the Remove in OnHide, so a hidden hall does not react to cash changes.
    DataMgr::UICheckButton.Add(*this, [this] { CheckButton(); });
    CheckButton();
}

void SceneTown_Donate::OnHide() {
    DataMgr::UICheckButton.Remove(*this);
    TownPanel::OnHide();
}

void SceneTown_Donate::CheckButton() {
    for (Donate* row : btn_donateArr) row->CheckBuyButton();
    SetText();
}

void SceneTown_Donate::SetFreeText() {
    txt_freeLevel->Set(ConvertUnit::LevelText(Record().freeLevel));
    txt_freeCost->Set(Money(Record().freeCost));
}

void SceneTown_Donate::BuyFreeDonate() {
    auto& data = DataMgr::Instance();
    DataDonate& donate = Record();
    // Copied before CalculateFree renews the price: the thank-you must name what was paid, not
    // what the next gift costs.
    const double cost = donate.freeCost;
    if (data.cash < cost) return;

    data.SubtractCash(cost);
    ++donate.freeLevel;
    donate.CalculateFree();
    data.Save();
    Popup::Instance().ShowDefaultPopup(
        FREE_SPRITE, Tr(Indexed("DonateMsg", Random::Range(0, STR_MAX))) + "\n\n<color=yellow>" +
                         Replace(Tr("DonateWithUnit"), "{}", ConvertUnit::SetUnitForCashWithoutUnit(cost)) +
                         "</color>");
    Popup::AddOnTouchEvent(*this, [this] { GetDonatePoint(); });
    SetFreeText();
    CheckButton();
}

void SceneTown_Donate::GetDonatePoint() {
    // The draw is 0 to 4, as the upper bound is left out, and 0 brings the angel.
    if (Random::Range(0, ANGEL_ODDS) != 0) return;
    // The level was already raised by this gift. Halving drops the remainder: level 7 gives 3 + 30
    // = 33 points.
    const int bonus = AngelBonus(Record().freeLevel);
    GrantPoints(bonus);
    DataMgr::Instance().Save();
    ShowAngel(bonus);
}

void SceneTown_Donate::ShowLeaderBoardEvent() {
    AccountMgr::Instance().GetLeaderBoard().CallDonateLeaderboardWithLogin(GetNode());
}

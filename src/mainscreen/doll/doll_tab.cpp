/*
 * Sells draws for mana or gold mana and lists what each doll gives. A button leads to Offer, which
 * turns a full collection away or asks for confirmation, and the confirming touch runs BuyDoll.
 * That draws and counts the doll, takes the price, refreshes the list and starts Reveal, so the
 * animation only shows a result that already stands.
 */
#include "mainscreen/doll/doll_tab.h"

#include "core/data_mgr.h"
#include "mainscreen/doll/capsule.h"
#include "platform/analytics/analytics.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"
#include "ui/ui_mgr.h"

namespace {

struct DollBonus {
    const char* color;
    const char* term;
    int perLevel;
    bool inSeconds = false;
};

// Indexed by doll number, like dollArr and dollsSprite. A doll added without a row here would have
// null texts.
constexpr DollBonus BONUSES[DataDoll::DOLL_MAX_NUM] = {
    {"red", "Doll0_Buff", 150},        {"blue", "Doll1_Buff", 50},        {"green", "Doll2_Buff", 1, true},
    {"yellow", "Doll3_Buff", 1, true}, {"orange", "Doll4_Buff", 1, true},
};
constexpr int SHARED_PERCENT_PER_LEVEL = 30;

DataDoll& Dolls() {
    return DataMgr::Instance().main.dataDoll;
}

std::string BonusLine(std::string color, std::string_view term, int amount, std::string_view unit) {
    return "<color=" + color + ">" + Tr(term) + Indexed(" +", amount).append(unit) + "</color>";
}

/// What so many levels of a doll add: its own bonus, and under it the one that all dolls have.
std::string BonusText(int doll, int levels, std::string_view sharedUnit = "%") {
    // Two levels of doll 0 give 150 * 2, so "+300%", and below it the shared 30 * 2, so "+60%".
    // Three levels of doll 2 give "+3" with the translated unit for seconds.
    const DollBonus& own = BONUSES[doll];
    return BonusLine(own.color, own.term, own.perLevel * levels, own.inSeconds ? Tr("Sec") : "%") + "\n" +
           BonusLine("magenta", "DollBase_Buff", SHARED_PERCENT_PER_LEVEL * levels, sharedUnit);
}

}  // namespace

void SceneMain_Doll::SetButton() {
    btn_buyMana->onClick.Add(*this, [this] { Offer(MANA_PRICE); });
    btn_buyGoldMana->onClick.Add(*this, [this] { Offer(GOLD_MANA_PRICE); });
}

void SceneMain_Doll::OnShow() {
    MainTab::OnShow();
    SetDollList();
}

void SceneMain_Doll::SetDollList() {
    for (int doll = 0; doll < DataDoll::DOLL_MAX_NUM; ++doll) {
        const int level = Dolls().dollArr[doll];
        dollList[doll].number->Set("<size=22>" + Tr("DollHasCnt") + "</size>\n" + std::to_string(level) +
                                   Indexed("/", DataDoll::MAX_COUNT));
        dollList[doll].txt_info->Set(BonusText(doll, level, doll == 1 ? " %" : "%"));
    }
}

void SceneMain_Doll::Offer(ManaPrice price) {
    auto& popup = Popup::Instance();
    // GetDoll needs at least one doll below the limit to choose from, so a full collection must be
    // turned away before anything is offered.
    if (Dolls().IsFull()) return popup.ShowDefaultPopup(machine, Tr("CantGetDollMsg"));
    // The number in each of these terms only marks where the price goes.
    const std::string amount = std::to_string(price.amount);
    popup.ShowPurchasePopup(machine, price.gold ? Replace(Tr("DollWithGMana3?"), "3", amount)
                                                : Replace(Tr("DollWithMana30?"), "30", amount));
    Popup::AddOnTouchEvent(*this, [this, price] { BuyDoll(price); });
}

void SceneMain_Doll::BuyDoll(ManaPrice price) {
    // The balance is tested on confirmation, not when the price is offered; if it fails, nothing
    // is drawn or paid.
    if (!price.CheckBalance()) return;
    const int doll = GetDoll();
    price.Pay();
    Analytics::LogEvent(price.gold ? "Doll_goldmana" : "Doll_mana");
    SetDollList();
    // On the root, so that the back key is freed even if this tab is hidden meanwhile.
    UIMgr::Instance().Start(Reveal(doll));
}

int SceneMain_Doll::GetDoll() {
    std::vector<int> candidates;
    for (int doll = 0; doll < DataDoll::DOLL_MAX_NUM; ++doll) {
        if (Dolls().dollArr[doll] < DataDoll::MAX_COUNT) candidates.push_back(doll);
    }
    // Each doll below the limit has one entry, however many of it are held. With dolls 1 and 3
    // full, the candidates are 0, 2 and 4, and Range is given 0 and 3.
    const int doll = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    ++Dolls().dollArr[doll];
    DataMgr::Instance().SetTotalBuff();
    return doll;
}

Routine SceneMain_Doll::Reveal(int doll) {
    // Holds the back key until the result popup is up, so the animation cannot be left halfway.
    InputMgr::Instance().bSaving = true;
    capsule->ShowDollAnimPopup(dollsSprite[doll]);
    co_await Wait(Capsule::LENGTH);
    capsule->CloseDollAnimPopup();
    // The text is for one level, which is what this draw added, not for the doll's total.
    Popup::Instance().ShowDollPopup(dollsSprite[doll],
                                    Replace(Tr("GetDollMsg"), "{@}", Tr("Doll", doll)) + "\n" + BonusText(doll, 1));
    InputMgr::Instance().bSaving = false;
}

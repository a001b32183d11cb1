/*
 * Connects the dance rows' buttons to the record of bought and applied dances. A preview or buy
 * click opens a DanceWindow; for a purchase the row passes a callback, which the window calls once
 * the player has confirmed and can pay, and which stores the dance. After each change Refresh
 * reads the record again and picks which buttons show, so the cards hold no state of their own.
 */
#include "mainscreen/dance/dance_tab.h"

#include "core/data_mgr.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"

namespace {

DataAlbaDance& Record() {
    return DataMgr::Instance().main.dataAlbaDance;
}

}  // namespace

// Dance 0 is the basic one and has the same name for every dancer; the others are looked up by
// dancer and dance number.
std::string Alba_dance::GetNameOfBoughtDance(int index, int num) {
    return num == 0 ? Tr("BasicDance") : Tr(Indexed("DS_Alba", index, num));
}

void Alba_dance::SetButton() {
    for (int num = 0; num < DANCE_COUNT; ++num) {
        // num is captured by value, as the loop variable is gone by the time of a click.
        cards[num].preview->onClick.Add(*this, [this, num] { ShowPreview(num); });
        cards[num].buy->onClick.Add(*this,
                                    [this, num] { ShowPreview(num, [this, num](bool gold) { BuyDance(num, gold); }); });
        cards[num].apply->onClick.Add(*this, [this, num] { ApplyDance(num); });
    }
}

// Just one of buy, apply and in-use shows on a card: they share one place in the layout.
void Alba_dance::Refresh() {
    for (int num = 0; num < DANCE_COUNT; ++num) {
        const bool owned = Record().Owns(m_ThisAlbaNum, num);
        const bool used = Record().CheckItUsedDance[m_ThisAlbaNum] == num;
        cards[num].lock->SetShown(!owned);
        cards[num].buy->GetNode().SetShown(!owned);
        cards[num].apply->GetNode().SetShown(owned && !used);
        cards[num].inUse->SetShown(owned && used);
    }
}

void Alba_dance::ShowPreview(int num, DanceWindow::Grant onBought) {
    // One window serves all the dancers, so its dancer is changed before it opens.
    tab.alba_dance_preview->ChangePreview(m_ThisAlbaNum, num);
    tab.dancePreviewPopup->Open(GetNameOfBoughtDance(m_ThisAlbaNum, num), std::move(onBought));
}

void Alba_dance::BuyDance(int num, bool gold) {
    Analytics::LogEvent(Indexed("Dance_alba", m_ThisAlbaNum, num) + (gold ? "_goldmana" : "mana"));
    Record().SaveBuyDanceData(m_ThisAlbaNum, num);
    Refresh();
}

void Alba_dance::ApplyDance(int num) {
    Record().SaveApplyDanceData(m_ThisAlbaNum, num);
    Record().SetDance();
    Refresh();
}

void Alba_GroupDance::SetButton() {
    btn_Preview->onClick.Add(*this, [this] { window->Open(Tr("GroupDance")); });
    btn_Buy->onClick.Add(*this, [this] { window->Open(Tr("GroupDance"), [this](bool gold) { Buy(gold); }); });
    btn_Apply->onClick.Add(*this, [this] { Apply(true); });
    btn_CancelApplied->onClick.Add(*this, [this] { Apply(false); });
}

void Alba_GroupDance::Refresh() {
    const bool owned = Record().CheckItBuyGroupDance;
    const bool applied = Record().CheckItApplyGroupDance;
    img_Lock->SetShown(!owned);
    btn_Buy->GetNode().SetShown(!owned);
    btn_Apply->GetNode().SetShown(owned && !applied);
    btn_CancelApplied->GetNode().SetShown(owned && applied);
}

void Alba_GroupDance::Buy(bool gold) {
    Analytics::LogEvent(gold ? "Dance_group_goldmana" : "Dance_group_mana");
    Record().CheckItBuyGroupDance = true;
    Refresh();
}

// Serves both applying and taking off; the fever is told directly, besides the flag in the record.
void Alba_GroupDance::Apply(bool applied) {
    Record().CheckItApplyGroupDance = applied;
    Record().Save();
    SceneMain::Instance().fever->PlayGroupDance(applied);
    Refresh();
}

void SceneMain_DanceSkin::Init() {
    for (BaseUI* row : rows) row->Init();
}

void SceneMain_DanceSkin::SetButton() {
    for (BaseUI* row : rows) row->SetButton();
}

/*
 * Pays what was earned while the player was away, at the moment the popup is hidden. Closing it
 * pays the plain amount; a finished ad sets a flag and closes it too, so OnHide is the one place
 * that pays.
 */
#include "mainscreen/offline/remain_time_popup.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "services/promo/new_game_popup.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

void RemainTimePopup::OnCreate() {
    DataMgr::Instance().admob->OnRetryReward(eAD_TYPE::disconnectedx3, *this, [this] { AdsFinished3xReward(); });
}

void RemainTimePopup::ShowAds() {
    DataMgr::Instance().admob->ShowAd(eAD_TYPE::disconnectedx3);
}

void RemainTimePopup::AdsFinished3xReward() {
    // Must be set before the popup closes, since OnHide reads it to choose between the plain and
    // the triple amount.
    bShowAds = true;
    PopupMgr::Instance().Close(GetNode());
}

void RemainTimePopup::OnHide() {
    auto& data = DataMgr::Instance();
    // Read before the away time is set to zero below.
    const double earned = data.CashByRemainTime();
    const double paid = bShowAds ? earned * 3 : earned;
    const std::string total = "\n<color=yellow><size=50>= " + ConvertUnit::SetUnitForCash(paid) + "</size></color>";
    if (bShowAds) {
        const std::string sum = ConvertUnit::SetUnitForCash(earned) + " X 3";
        Popup::Instance().ShowDefaultPopup("ui/icons#gold3x", Tr("MsgRewardX3") + "\n\n" + sum + total);
    } else {
        Popup::Instance().ShowDefaultPopup("ui/icons#gold", Tr("MsgReward") + "\n" + total);
    }
    Popup::AddOnTouchEvent(*this, [] { Popup::Instance()._newGamePopup->OpenNewGamePopup(); });

    // Saved together, so that the same absence is neither lost nor paid twice.
    data.AddCash(paid);
    data.option.remainTimeValue = 0;
    data.Save();
}

/*
 * Wires the result's buttons and settles what follows when it closes. Both kinds of replay meet in
 * Restart, while a plain close leaves bGameRestart false, so that OnHide closes the lot as well.
 */
#include "minigames/parking/finish_popup.h"

#include <chrono>

#include "core/data_mgr.h"
#include "minigames/parking/parking_game.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "services/ads/admob_ads.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

using namespace std::chrono_literals;

void ParkingGameFinishPopup::SetButton() {
    btn_restartWithMana->onClick.Add(*this, [this] { GameRestartWithMana(); });
    btn_restartWithAds->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_parkingRestartPopup); });
    btn_close->onClick.Add(*this, [this] { PopupMgr::Instance().Close(GetNode()); });
    // The ad button only shows the ad; the replay waits for the reward of the same ad type.
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_parkingRestartPopup, *this,
                                       [this] { FinishedAdsForParkingRestart(); });
}

void ParkingGameFinishPopup::OnHide() {
    _parkingGameUI->GameReset();
    if (bGameRestart) return;
    // The lot closes just after, and the town's map comes back.
    After(10ms, [lot = lot] {
        if (PopupMgr::Instance().IsContains(*lot)) PopupMgr::Instance().Close(*lot);
    });
}

void ParkingGameFinishPopup::GameRestartWithMana() {
    auto& data = DataMgr::Instance();
    if (data.mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    data.SubtractMana(1);
    Restart();
}

void ParkingGameFinishPopup::FinishedAdsForParkingRestart() {
    Restart();
}

void ParkingGameFinishPopup::Restart() {
    // Set before Close, since OnHide reads it to tell a replay from leaving. Init follows Close
    // because OnHide runs GameReset, which hides the controls.
    bGameRestart = true;
    PopupMgr::Instance().Close(GetNode());
    _parkingGameUI->Init();
}

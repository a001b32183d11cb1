/*
 * Switches the parking lot between its views and looks after the waits that follow its two games.
 * To enter a game, its wait must be over and a car owned. The back action and the hiding of the
 * lot both end a game through `LeaveParking` and `LeaveDriving`, which do nothing when their game
 * is not on. A wait can be cut short from the remaining-time popup, for mana or an ad, and
 * `_CoolTimeState` holds which wait that popup is about: 1 for parking, 2 for driving, 0 for none.
 */
#include "town/parking_lot/parking_lot.h"

#include <utility>

#include "core/data_mgr.h"
#include "minigames/parking/parking_game.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "services/analytics/analytics_integration.h"
#include "town/parking_lot/cooltime.h"
#include "town/scene_town_sky.h"
#include "ui/input_mgr.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

DataTown& Town() {
    return DataMgr::Instance().town;
}

void RestoreTownTrack() {
    // Without a sky scene there is no track to go back to, and the call does nothing.
    if (SceneTown_Sky::Exists()) SceneTown_Sky::Instance().ChangeSound();
}

}  // namespace

Sprite DriveArea::CarTop(int car) {
    return Indexed("minigames/cars_top#car", car);
}

void SceneTown_ParkingLot::Init() {
    _CoolTimeState = 0;
    m_cooltimeOilPopup->Hide();
    IsEnter = _bPlaying = _IsEnterDrive = _dPlaying = false;
    ShowView(View::Main);
    txt_BestScore->Set(std::to_string(Town().datagameCar.Bestscore));
    // -1 means that the car list is not up. `CheckMyCarState` sets 0 for looking at the cars and 1
    // for choosing one to drive.
    _MyCarstate = -1;
}

void SceneTown_ParkingLot::SetButton() {
    btn_MyCar->onClick.Add(*this, [this] { ShowMyCar(); });
    btn_parking->onClick.Add(*this, [this] { OnParking(); });
    btn_drive->onClick.Add(*this, [this] { OnDrive(); });
    for (Button* back : {btn_GoBack, btn_GoBackFor_MyCar, btn_GoBackFor_Drive})
        back->onClick.Add(*this, [this] { GoBack(); });
    btn_skipWithMana->onClick.Add(*this, [this] { GameRestartWithMana(); });
    btn_skipWithAds->onClick.Add(*this, [] {
        AnalyticsIntegration::SendCustomEvent("m_ParkingGame Enter", "ParkingEnterWith_Ads", "Ads");
        AdmobAds::Instance().ShowAd(eAD_TYPE::town_parkingRestartMain);
    });
    // The button above only starts the ad; the wait ends here, when the reward arrives.
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_parkingRestartMain, *this, [this] { FinishedAds(); });
    // A function rather than a copy, so each `GameOn` reads the stamp as it is stored by then.
    m_cooltime->stamp = [] { return Town().datagameCar.ParkingRemainTime; };
    _CoolTimeForDrive->stamp = [] { return Town().dataLocation.DrivingRemainTime; };
    m_cooltime->onReady = [this] { OnCoverReady(1); };
    _CoolTimeForDrive->onReady = [this] { OnCoverReady(2); };
}

void SceneTown_ParkingLot::OnShow() {
    ShowView(View::Main);
    _MyCarstate = -1;
    SettleCovers();
}

void SceneTown_ParkingLot::OnHide() {
    // However the lot is left, the games it was playing end as the back action ends them, and their waits begin.
    LeaveParking();
    LeaveDriving();
    TownPanel::OnHide();
    RestoreTownTrack();
}

// Sets every part on each call, so a view need not know which one it replaces. The car list serves
// two views: on its own, and under the driving area while a car is chosen.
void SceneTown_ParkingLot::ShowView(View view) {
    m_parkingMain->SetShown(view == View::Main);
    m_MyCar->SetShown(view == View::MyCar || view == View::Drive);
    m_ParkingGame->SetShown(view == View::Parking);
    driveArea.DriveGame->SetShown(view == View::Drive);
    m_menuTitleBar->SetShown(view == View::Main);
    m_TopBackBarFor_MyCar->SetShown(view == View::MyCar);
    m_TopBackBar->SetShown(view == View::Parking);
    m_TopBackBarFor_Drive->SetShown(view == View::Drive);
}

void SceneTown_ParkingLot::ShowMyCar() {
    ShowView(View::MyCar);
    CheckMyCarState(0);
}

void SceneTown_ParkingLot::ShowMyCarSelect() {
    ShowView(View::Drive);
    CheckMyCarState(1);
}

void SceneTown_ParkingLot::GoMycarToParkinglot() {
    ShowView(View::Main);
    SettleCovers();
    _MyCarstate = -1;
}

void SceneTown_ParkingLot::CheckMyCarState(int state) {
    _MyCarstate = state;
    for (int id = 0; id < CARS; ++id) {
        const bool owned = Town().dataCar.IsOwned(id);
        car[id]->SetShown(owned);
        if (!owned) continue;
        // The order of a slot's children matters: the first is shown only while choosing a car to
        // drive, the second for every owned car.
        car[id]->Child(0).SetShown(state == 1);
        car[id]->Child(1).Show();
    }
    // Follows the loop, once it is settled which slots are shown.
    PlaceInGrid(*carParent, 2, {20, 24}, 0);
}

bool SceneTown_ParkingLot::OwnsACar() const {
    for (int id = 0; id < CARS; ++id) {
        if (Town().dataCar.IsOwned(id)) return true;
    }
    return false;
}

void SceneTown_ParkingLot::OnParking() {
    // The wait is tested before the cars, so a player who has both against him is told the
    // remaining time.
    if (!m_cooltime->cooltimeSet) return OpenRemainTime(1);
    if (!OwnsACar()) return OpenFail(true);
    IsEnter = true;
    ShowView(View::Parking);
    m_ParkingGameUI->Init();
    // From here on `LeaveParking` has a game to end.
    _bPlaying = true;
}

void SceneTown_ParkingLot::OnDrive() {
    if (!_CoolTimeForDrive->cooltimeSet) return OpenRemainTime(2);
    if (!OwnsACar()) return OpenFail(false);
    // Set on entering the car choice, not on starting a run. It is what makes `LeaveDriving` write
    // a stamp, so turning back without having driven can start the wait too.
    _IsEnterDrive = true;
    ShowMyCarSelect();
    _dPlaying = true;
}

void SceneTown_ParkingLot::OpenRemainTime(int state) {
    _CoolTimeState = state;
    m_RemainTimeParking->SetShown(state == 1);
    m_RemainTimeDriving->SetShown(state == 2);
    PopupMgr::Instance().AddPopup(*m_cooltimeOilPopup);
}

void SceneTown_ParkingLot::OpenFail(bool parking) {
    txt_ParkingFail->SetShown(parking);
    txt_DriveFail->SetShown(!parking);
    PopupMgr::Instance().AddPopup(*ParkingFail);
}

bool SceneTown_ParkingLot::CheckOpenPopup() const {
    return m_cooltimeOilPopup->IsShown();
}

void SceneTown_ParkingLot::SettleCovers() {
    for (Cooltime* cover : {m_cooltime, _CoolTimeForDrive}) {
        // Shown before `GameOn`, because a `Cooltime` counts only while its node is shown.
        cover->GetNode().Show();
        cover->GameOn();
    }
    // The best score is shown only when parking has no wait.
    OnBestScoreText(m_cooltime->cooltimeSet);
}

void SceneTown_ParkingLot::OnBestScoreText(bool active) {
    txt_btnBestScore->GetNode().SetShown(active);
    txt_BestScore->GetNode().SetShown(active);
    txt_BestScore->Set(std::to_string(Town().datagameCar.Bestscore));
}

// The popup closes only if it is about the wait that ended: when parking's runs out while
// driving's is on offer, it stays open.
void SceneTown_ParkingLot::OnCoverReady(int state) {
    // The popup that offered to end this wait has nothing left to sell.
    if (CheckOpenPopup() && _CoolTimeState == state) {
        PopupMgr::Instance().Close(*m_cooltimeOilPopup);
        _CoolTimeState = 0;
    }
    if (state == 1) OnBestScoreText(true);
}

void SceneTown_ParkingLot::GameRestartWithMana() {
    auto& data = DataMgr::Instance();
    // The price is one mana, so a balance of 1 is enough.
    if (data.mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    // The wait is cleared first: paying saves, and must find it gone.
    if (FinishedAds()) data.SubtractMana(1);
}

bool SceneTown_ParkingLot::FinishedAds() {
    // A reward that comes after its popup has closed ends no wait, and closes nothing else.
    if (!CheckOpenPopup()) return false;
    PopupMgr::Instance().Close(*m_cooltimeOilPopup);
    if (_CoolTimeState == 2) {
        _CoolTimeForDrive->Clear();
        // The stamp is reset along with the cover, or the next `GameOn` would settle the same wait
        // again.
        Town().dataLocation.SaveRemainTime("");
    } else if (_CoolTimeState == 1) {
        m_cooltime->Clear();
        OnBestScoreText(true);
        Town().datagameCar.SaveRemainTime("");
    }
    ShowView(View::Main);
    // Resets the state and tells whether there was one: 1 or 2 gives true, 0 gives false, and then
    // `GameRestartWithMana` takes no mana.
    return std::exchange(_CoolTimeState, 0) != 0;
}

void SceneTown_ParkingLot::LeaveParking() {
    // After the back action has ended the game, the later call from `OnHide` stops here, so the
    // wait is not stamped a second time.
    if (!_bPlaying) return;
    IsEnter = false;
    _bPlaying = false;
    // Hiding the game writes its stamp.
    m_ParkingGame->Hide();
}

void SceneTown_ParkingLot::LeaveDriving() {
    if (!_dPlaying) return;
    // Reads and clears the mark in one step, so one entry gives one stamp. The local copy is
    // needed again for the save at the end.
    const bool stamp = std::exchange(_IsEnterDrive, false);
    if (stamp) Town().dataLocation.SaveRemainTime(CooltimeStamp());
    // There may be no driving game, and only a run or result that is up needs ending.
    if (drive && drive->IsRunUp()) drive->PressBackBtn();
    _dPlaying = false;
    // Cleared here as well, since `PressBackBtn` is not called when no run is up.
    InputMgr::Instance().isMiniGame = false;
    // A wait that a power cut could take back would be a free replay.
    if (stamp) DataMgr::Instance().Save();
}

// Takes back one layer at a time: first the remaining-time popup, then the driving game's own
// popups, and after these the game or the car list, back to the main view. From the main view the
// lot itself closes.
void SceneTown_ParkingLot::GoBack() {
    if (CheckOpenPopup()) return PopupMgr::Instance().Close(*m_cooltimeOilPopup);
    if (_dPlaying && drive && drive->IsSelectPopupOpen()) return drive->CloseSelectPopups();
    // On the main view `_MyCarstate` is -1, so the lot closes. At 0 the car list is up, and the
    // steps below return to the main view.
    if (!_bPlaying && !_dPlaying && _MyCarstate != 0) return PopupMgr::Instance().Close(GetNode());
    LeaveParking();
    LeaveDriving();
    GoMycarToParkinglot();
    RestoreTownTrack();
}

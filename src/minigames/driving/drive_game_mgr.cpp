/*
 * Walks the player through the popups that lead to a run: confirm a car, pick a location, confirm
 * the start. Each step stores its choice here, and the run reads the location, target distance and
 * pictures back from this object. Refusing at any step closes the popups and returns to the car
 * list. The rows of the location list fill themselves from the saved scores and states when shown.
 */
#include "minigames/driving/drive_game_mgr.h"

#include <numeric>

#include "core/data_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/car_showroom/scene_town_car_showroom.h"

namespace {

DataLocation& Locations() {
    return DataMgr::Instance().town.dataLocation;
}

}  // namespace

void DriveLocationInfo::OnShow() {
    locationId_ = index;
    // A negative stored score is shown as 0.
    BestScoreV = std::max(0, Locations().bestScores[index]);
    state = Locations().states[index];
    LocationMission->Set(Tr("DrivingLocation", locationId_));
    // The same distance as GetTargetDistance gives: location 0 is 10 km, location 2 is 30 km.
    Distance->Set(Tr("Distance") + F1(10.0 * locationId_ + 10) + "km");
    BestScore->Set(Tr("Score:"));
    BestScoreNum->Set(std::to_string(BestScoreV));
    Select->Set(Tr("Select"));
    image_lock->SetShown(state == 0);
}

void DriveGameMgr::SetButton() {
    for (int car = 0; car < CARNUM; ++car) {
        _btn_carSelect[car]->onClick.Add(*this, [this, car] {
            ShowCarSelectPopup(car);
            _CurrentBtnIdx = car;
        });
    }
    for (int location = 0; location < LOCATION_NUM; ++location) {
        // The location is fixed when the button is bound, but the car index is read at the press,
        // so it is the car chosen last.
        _btn_locationSelect[location]->onClick.Add(*this,
                                                   [this, location] { ShowDriveStartPopup(location, _CurrentBtnIdx); });
    }
    _btn_carSelectPopupYes->onClick.Add(*this, [this] { ShowDriveSelectPopup(); });
    _btn_carSelectPopupNo->onClick.Add(*this, [this] { GoToCarSelect(); });
    _btn_drivePopupClose->onClick.Add(*this, [this] { GoToCarSelect(); });
    _btn_driveStartYes->onClick.Add(*this, [this] { GameStart(); });
    _btn_driveStartNo->onClick.Add(*this, [this] { GoToCarSelect(); });
}

void DriveGameMgr::OnShow() {
    Reset();
}

// The chosen car and location are left alone, which lets the location list be reopened after a run
// with the same car.
void DriveGameMgr::Reset() {
    AllClosePopup();
    _DriveState = DriveState::BeforeSelect;
}

void DriveGameMgr::AllClosePopup() {
    for (Node* popup : {_carSelectPopup, _driveSelectPopup, _driveGameStartPopup}) popup->Hide();
}

void DriveGameMgr::ShowCarSelectPopup(int _id) {
    _DriveState = DriveState::DrivePopup;
    image_carSelectPopup->sprite = SceneTown_CarShowroom::carIconArr(_id);
    _driveCarId = _id;
    txt_carSelectName->Set(Tr("Car", _id));
    txt_carPopupQ->Set(Tr("DriveThisCar?"));
    txt_OK->Set(Tr("OK"));
    txt_Again->Set(Tr("SelectAgain"));
    _carSelectPopup->Show();
}

void DriveGameMgr::ShowDriveSelectPopup() {
    _DriveState = DriveState::DrivePopup;
    _carSelectPopup->Hide();
    _driveSelectPopup->Show();
    txt_setLocation->Set(Tr("SelectLocationMsg"));
    txt_setLocationTitle->Set(Tr("SelectLocationTitle"));
    const auto& best = Locations().bestScores;
    // Summed again at each opening, so a best score set in the last run is counted.
    ScoreSumTotal = std::accumulate(best.begin(), best.end(), 0);
    ScoreSum->Set(Tr("TotalScore:"));
    ScoreSumV->Set(std::to_string(ScoreSumTotal));
}

void DriveGameMgr::ShowDriveStartPopup(int driveId_, int carId_) {
    _DriveState = DriveState::DrivePopup;
    _carSelectPopup->Hide();
    _driveSelectPopup->Hide();
    locationId_ = driveId_;
    image_car->sprite = SceneTown_CarShowroom::carIconArr(carId_);
    txt_locationName->Set(Tr("DrivingLocation", driveId_));
    txt_carPopupQ_2->Set(Tr("Drive?"));
    txt_OK_2->Set(Tr("OK"));
    txt_Again_2->Set(Tr("SelectAgain"));
    image_location->sprite = LocaitonIconArr[driveId_];
    _driveGameStartPopup->Show();
}

// The car and location must be chosen by now, because GamePlay takes its distance, lanes and road
// from them. The car's picture is handed over separately.
void DriveGameMgr::GameStart() {
    _DriveState = DriveState::InGame;
    AllClosePopup();
    _driveInGame->_DriveInGame->Show();
    _driveInGame->SetPlayCarImg(_driveCarId);
    _driveInGame->GamePlay();
}

void DriveGameMgr::GoToCarSelect() {
    AllClosePopup();
    _DriveState = DriveState::BeforeSelect;
}

// Kilometres for the chosen location, or 0 for an index outside the list.
double DriveGameMgr::GetTargetDistance() const {
    return locationId_ >= 0 && locationId_ < LOCATION_NUM ? 10.0 * (locationId_ + 1) : 0;
}

// Asks for the run panel's own shown flag instead of _DriveState, which stays InGame until a
// reset.
bool DriveGameMgr::IsRunUp() const {
    return _driveInGame->_DriveInGame->IsShownItself();
}

void DriveGameMgr::PressBackBtn() {
    _driveInGame->PressBackBtn();
}

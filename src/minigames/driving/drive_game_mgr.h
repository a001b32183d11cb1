#pragma once

#include <array>

#include "core/records/data_town_games.h"
#include "platform/draw/sprite.h"
#include "town/parking_lot/drive_plug.h"
#include "ui/base_ui.h"

class Button;
class DriveInGame;
class Image;
class Text;

/// One row of the location list: the place, its distance and best coin count, and a lock while it is closed.
class DriveLocationInfo : public Component {
public:
    int index = 0;
    int locationId_ = 0;
    int BestScoreV = 0;
    int state = 0;
    Text* LocationMission = nullptr;
    Text* Distance = nullptr;
    Text* BestScore = nullptr;
    Text* BestScoreNum = nullptr;
    Text* Select = nullptr;
    /// Takes the row's touches while the location is closed.
    Node* image_lock = nullptr;

    void OnShow() override;
};

/// Leads the player from a car of the parking lot's list to a run: the car, then the location, then the start.
class DriveGameMgr : public BaseUI, public DriveGamePlug {
public:
    enum class DriveState { BeforeSelect, DrivePopup, InGame };

    static constexpr int CARNUM = 5;
    static constexpr int LOCATION_NUM = DataLocation::LOCATION_NUM;

    DriveState _DriveState = DriveState::BeforeSelect;
    int _CurrentBtnIdx = -1;
    int _driveCarId = 0;
    int locationId_ = 0;
    int ScoreSumTotal = 0;

    /// Set by the parking lot, whose car list holds them.
    std::array<Button*, CARNUM> _btn_carSelect{};
    std::array<Button*, LOCATION_NUM> _btn_locationSelect{};

    Node* _carSelectPopup = nullptr;
    Text* txt_carSelectName = nullptr;
    Text* txt_carPopupQ = nullptr;
    Text* txt_OK = nullptr;
    Text* txt_Again = nullptr;
    Image* image_carSelectPopup = nullptr;
    Button* _btn_carSelectPopupYes = nullptr;
    Button* _btn_carSelectPopupNo = nullptr;

    Node* _driveSelectPopup = nullptr;
    Text* txt_setLocationTitle = nullptr;
    Text* txt_setLocation = nullptr;
    Text* ScoreSum = nullptr;
    Text* ScoreSumV = nullptr;
    Button* _btn_drivePopupClose = nullptr;

    Node* _driveGameStartPopup = nullptr;
    Text* txt_locationName = nullptr;
    Text* txt_carPopupQ_2 = nullptr;
    Text* txt_OK_2 = nullptr;
    Text* txt_Again_2 = nullptr;
    Image* image_car = nullptr;
    Image* image_location = nullptr;
    Button* _btn_driveStartYes = nullptr;
    Button* _btn_driveStartNo = nullptr;

    std::array<Sprite, LOCATION_NUM> LocaitonIconArr{};
    std::array<Sprite, LOCATION_NUM> MissionCardArr{};
    /// The road of each location, with verges of its own.
    std::array<Sprite, LOCATION_NUM> RoadArr{};
    DriveInGame* _driveInGame = nullptr;

    void SetButton() override;
    void OnShow() override;

    /// No popup open, and a car to be chosen.
    void Reset();
    void AllClosePopup();
    void ShowCarSelectPopup(int _id);
    void ShowDriveSelectPopup();
    void ShowDriveStartPopup(int driveId_, int carId_);
    void GameStart();
    void GoToCarSelect();
    double GetTargetDistance() const;

    bool IsSelectPopupOpen() const override { return _DriveState == DriveState::DrivePopup; }
    void CloseSelectPopups() override { GoToCarSelect(); }
    bool IsRunUp() const override;
    void PressBackBtn() override;
};

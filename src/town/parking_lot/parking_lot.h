#pragma once

#include <array>

#include "town/parking_lot/drive_plug.h"
#include "town/town_panel.h"

class Button;
class Cooltime;
class ParkingGameUI;
class Text;

/// The parking lot: the player's cars, the parking game and the driving game. Each game can be played again three
/// minutes after the player leaves it, or at once for a mana or an ad.
class SceneTown_ParkingLot : public TownPanel {
public:
    static constexpr int CARS = DriveArea::CARS;

    enum class View { Main, MyCar, Parking, Drive };

    Node* m_parkingMain = nullptr;
    Node* m_MyCar = nullptr;
    Node* carParent = nullptr;
    /// By car: its slot in the car list; child 0 is the driving game's choice button, child 1 the car.
    std::array<Node*, CARS> car{};
    Node* m_ParkingGame = nullptr;
    ParkingGameUI* m_ParkingGameUI = nullptr;
    DriveArea driveArea;

    Button* btn_MyCar = nullptr;
    Button* btn_parking = nullptr;
    Button* btn_drive = nullptr;
    Text* txt_btnBestScore = nullptr;
    Text* txt_BestScore = nullptr;

    /// The town's own bar, over the main view.
    Node* m_menuTitleBar = nullptr;
    Node* m_TopBackBar = nullptr;
    Node* m_TopBackBarFor_MyCar = nullptr;
    Node* m_TopBackBarFor_Drive = nullptr;
    Button* btn_GoBack = nullptr;
    Button* btn_GoBackFor_MyCar = nullptr;
    Button* btn_GoBackFor_Drive = nullptr;

    Node* m_cooltimeOilPopup = nullptr;
    Node* m_RemainTimeParking = nullptr;
    Node* m_RemainTimeDriving = nullptr;
    Button* btn_skipWithMana = nullptr;
    Button* btn_skipWithAds = nullptr;
    Node* ParkingFail = nullptr;
    Node* txt_ParkingFail = nullptr;
    Node* txt_DriveFail = nullptr;

    Cooltime* m_cooltime = nullptr;
    Cooltime* _CoolTimeForDrive = nullptr;

    bool IsEnter = false;
    bool _bPlaying = false;
    bool _IsEnterDrive = false;
    bool _dPlaying = false;
    /// Which wait the open remaining-time popup is about: 0 none, 1 parking, 2 driving.
    int _CoolTimeState = 0;
    /// -1 main view, 0 my cars, 1 car choice for driving.
    int _MyCarstate = -1;

    /// Plugs the driving game in; without one, the car choice shows and nothing drives.
    void Plug(DriveGamePlug& game) { drive = &game; }

    void Init() override;
    void SetButton() override;
    void OnShow() override;
    void OnHide() override;

    /// The back action of the lot's bars.
    void GoBack();
    bool CheckOpenPopup() const;

private:
    void ShowView(View view);
    void ShowMyCar();
    void ShowMyCarSelect();
    void GoMycarToParkinglot();
    void CheckMyCarState(int state);
    void OnParking();
    void OnDrive();
    void OpenRemainTime(int state);
    void OpenFail(bool parking);
    bool OwnsACar() const;
    void SettleCovers();
    void OnBestScoreText(bool active);
    void GameRestartWithMana();
    /// Ends the wait that the open remaining-time popup offered to end; false when there is none.
    bool FinishedAds();
    void LeaveParking();
    void LeaveDriving();
    void OnCoverReady(int state);

    DriveGamePlug* drive = nullptr;
};

SceneTown_ParkingLot& BuildParkingLot(Node& menuParent, Node& overlays, Node& townTitleBar);

#pragma once

#include <array>
#include <optional>

#include "ui/base_ui.h"

class Button;
class carCtrl;
class DriveGameMgr;
class Image;
class RoadMover;
class Spawner;
class SpawnerForCoin;
class Text;

/// One run of the driving game: the road scrolls under the player's car faster at each tier of progress until the
/// location's distance is covered. The last heart lost in a fresh run offers one continue, for a mana or an ad, for
/// five seconds; otherwise the run fails. The best coin count of the location is kept either way; no money is paid.
class DriveInGame : public BaseUI {
public:
    enum class InGameState { PlayingGame, ContinuousGame, RestartGame, MissionClear, Exit };

    static constexpr int LANES = 3;
    static constexpr int CONTINUE_SECONDS = 5;
    /// The progress car's run along the top bar.
    static constexpr float TOP_CAR_FROM = -305;
    static constexpr float TOP_CAR_TO = 217;
    static constexpr float TOP_CAR_Y = 400;
    /// Within this many km of the target, the run is won.
    static constexpr double FINISH_MARGIN = 0.1;

    /// The run is halted: the road, the car's input and the distance stand still.
    static inline bool _IsGameOver = true;

    InGameState _InGameState = InGameState::Exit;
    double _CurrentDisTance_D = 0;
    double _TargetDisTance_D = 0;
    float _TargetDisTanceCal = 0;
    float _ControlSpeed = 0;
    int _ContinuousCount = 0;
    /// The car lane that the coins fall in.
    int Idx = 0;

    std::array<Spawner*, LANES> _SpawnerObj{};
    std::array<float, LANES> laneX{};
    SpawnerForCoin* _CoinSpawner = nullptr;
    RoadMover* _RoadMover = nullptr;
    carCtrl* _carCtrl = nullptr;
    DriveGameMgr* _DriveGameMgr = nullptr;
    /// The play panel.
    Node* _DriveInGame = nullptr;

    Node* _TopUICar = nullptr;
    Image* _TopUICarImg = nullptr;
    Text* _CurrentDisTance = nullptr;
    Text* _TargetDisTance = nullptr;

    Node* _InGamePopup = nullptr;
    Text* _InGamePopupTitle = nullptr;
    Text* _InGamePopupText = nullptr;
    Node* _InGamePopupHeart = nullptr;
    Node* _InGamePopupCircle = nullptr;
    Text* _ContinuousCountText = nullptr;
    Node* m_LackMana = nullptr;
    Button* btn_ContinueWithMana = nullptr;
    Button* btn_ContinueWithAds = nullptr;
    Button* btn_CloseLackMana = nullptr;

    Node* _MissionClearPopup = nullptr;
    Text* _MissionClearTitle = nullptr;
    Text* _MissionClearText = nullptr;
    Text* txt_Check = nullptr;
    Image* _LocaitonImg = nullptr;
    Node* _InGameCoin_2 = nullptr;
    Text* _InGameCoinText_2 = nullptr;
    Button* btn_MissionClearCheck = nullptr;

    Node* _FailPopup = nullptr;
    Text* _FailTitle = nullptr;
    Text* _FailPopupText = nullptr;
    Text* _FailCoinText = nullptr;
    Text* txt_FailCheck = nullptr;
    Button* btn_FailCheck = nullptr;

    void SetButton() override;
    void OnHide() override;
    void FixedUpdate() override;

    void SetPlayCarImg(int _carID);
    void GamePlay();
    void RandomCoinPos();
    void ShowContinuousGamePopup();
    void GameRestartWithMana();
    void GameRestartWithAds();
    void FinishedAdsForDrivingRestart();
    void SetStartInGame();
    void CloseLackMana();
    void ShowRestartGamePopup();
    void MissionClearPopup();
    void MissionClearBack();
    void PressBackBtn();
    void AllClosePopup();
    /// The car's last heart is gone.
    void LastHeartLost();
    /// Every lane but this one has just sent a car.
    bool WouldCloseTheRoad(const Spawner& lane) const;

    /// `value` in hundredths of `total`, to `decimalplaces` places, a half going to the even neighbour.
    static double GetPercentage(double value, double total, int decimalplaces);
    /// The shared speed's term and base by progress; none past the end.
    static std::optional<std::pair<float, float>> Tier(float progress);

private:
    void Progress();
    void SetProgress(float progress);
    void ShowDistance();
    void StopRun();
    void SaveBest();
    void HideRun();
    Routine ContinueCountdown();

    Task countdown;
};

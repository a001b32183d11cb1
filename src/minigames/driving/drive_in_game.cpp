/*
 * Runs one drive from start to result. Each physics step turns progress into speed and speed into
 * distance until the target is reached, while the car reports its last lost heart. The first such
 * loss offers a continue for mana or an ad under a countdown; running out of time, or losing the
 * last heart again, brings the fail popup. _InGameState tells these stages apart, and _IsGameOver
 * halts distance and dragging. Results are saved before the player returns to the location list.
 */
#include "minigames/driving/drive_in_game.h"

#include <cmath>

#include "core/data_mgr.h"
#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_traffic.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "services/analytics/analytics_integration.h"
#include "town/car_showroom/scene_town_car_showroom.h"
#include "town/scene_town_sky.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

// This location gets a larger speed share and has no next one to unlock.
constexpr int LAST_LOCATION = DriveGameMgr::LOCATION_NUM - 1;
/// Km a physics step for each unit of the shared speed.
constexpr double KM_PER_SPEED = 0.005;
// Holds until the first step of Progress puts a tier's speed in its place.
constexpr float START_SPEED = 2;

// Below upTo, the shared speed is the run's control speed times term, plus base.
struct SpeedTier {
    float upTo;
    float term;
    float base;
};
// Must stay in rising order of upTo, since the first match wins. The bound itself belongs to the
// next tier: progress 0.1 takes 1.2 and 1.8.
constexpr SpeedTier TIERS[] = {{0.1f, 1.1f, 1.5f}, {0.2f, 1.2f, 1.8f}, {0.4f, 1.3f, 2.0f},
                               {0.6f, 1.6f, 2.2f}, {0.8f, 1.7f, 2.4f}, {1.0f, 1.8f, 2.8f}};

std::string Km(double km) {
    return F1(km) + "km";
}

DataLocation& Locations() {
    return DataMgr::Instance().town.dataLocation;
}

}  // namespace

void DriveInGame::SetButton() {
    btn_ContinueWithMana->onClick.Add(*this, [this] { GameRestartWithMana(); });
    btn_ContinueWithAds->onClick.Add(*this, [this] { GameRestartWithAds(); });
    btn_CloseLackMana->onClick.Add(*this, [this] { CloseLackMana(); });
    btn_MissionClearCheck->onClick.Add(*this, [this] { MissionClearBack(); });
    btn_FailCheck->onClick.Add(*this, [this] { MissionClearBack(); });
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_parkingDrive, *this, [this] { FinishedAdsForDrivingRestart(); });
}

void DriveInGame::SetPlayCarImg(int _carID) {
    _carCtrl->SetCarImg(_carID);
    _TopUICarImg->sprite = SceneTown_CarShowroom::carIconArr(_carID);
}

void DriveInGame::GamePlay() {
    _TargetDisTance_D = _DriveGameMgr->GetTargetDistance();
    _TargetDisTance->Set(Km(_TargetDisTance_D));
    // A 10 km target at the usual share gives a control speed of 0.2, so the first tier drives at
    // 0.2 * 1.1 + 1.5 = 1.72, or 0.0086 km a step.
    const double share = _DriveGameMgr->locationId_ == LAST_LOCATION ? 0.04 : 0.02;
    _ControlSpeed = static_cast<float>(_TargetDisTance_D * share);

    SoundMgr::Instance().PlayBg(eBG_SOUND::Driving);
    for (int lane = 0; lane < LANES; ++lane) {
        // The waves are set before the lane is shown and switched on, so it doesn't start with
        // those of an earlier location.
        _SpawnerObj[lane]->settings = LaneWaves(_DriveGameMgr->locationId_, lane);
        _SpawnerObj[lane]->GetNode().Show();
        _SpawnerObj[lane]->SpawnerOn();
    }
    _CoinSpawner->GetNode().Show();
    RandomCoinPos();
    AllClosePopup();
    _RoadMover->bg->sprite = _DriveGameMgr->RoadArr[_DriveGameMgr->locationId_];
    _RoadMover->GetNode().Show();

    _InGameState = InGameState::PlayingGame;
    _CurrentDisTance_D = 0;
    carCtrl::_carSpeed = START_SPEED;
    carCtrl::crashed = false;
    SetProgress(0);
    ShowDistance();

    _carCtrl->SetHearCount();
    _carCtrl->SetCoinCount();
    _carCtrl->SetDriveCar();
    _IsGameOver = false;
    InputMgr::Instance().isMiniGame = true;
}

void DriveInGame::RandomCoinPos() {
    Idx = Random::Range(0, LANES);
    _CoinSpawner->GetNode().position.x = laneX[Idx];
    _CoinSpawner->CoinSpawnOn();
}

// Gives nothing for progress below 0 or from 1 upwards; Progress then leaves speed and distance
// unchanged for that step.
std::optional<std::pair<float, float>> DriveInGame::Tier(float progress) {
    if (progress < 0) return std::nullopt;
    for (const SpeedTier& tier : TIERS) {
        if (progress < tier.upTo) return std::pair{tier.term, tier.base};
    }
    return std::nullopt;
}

// Rounds to the given decimals: 1.234 of 30 is 4.1133 percent, which comes out as 4.11 with two.
// The total must not be 0; Progress calls it only while the distance is still below the target.
double DriveInGame::GetPercentage(double value, double total, int decimalplaces) {
    const double scale = std::pow(10.0, decimalplaces);
    return std::nearbyint(value * 100 / total * scale) / scale;
}

void DriveInGame::FixedUpdate() {
    Progress();
}

// The speed comes from the progress of the step before. Once within FINISH_MARGIN of the target,
// the distance snaps to it, so the text and the top car end exactly at the goal. StopRun then sets
// _IsGameOver, which keeps the clear from being raised again on the next step.
void DriveInGame::Progress() {
    if (!_IsGameOver && _CurrentDisTance_D < _TargetDisTance_D) {
        if (const auto tier = Tier(_TargetDisTanceCal)) {
            carCtrl::_carSpeed = _ControlSpeed * tier->first + tier->second;
            _CurrentDisTance_D += carCtrl::_carSpeed * KM_PER_SPEED;
            SetProgress(static_cast<float>(GetPercentage(_CurrentDisTance_D, _TargetDisTance_D, 2) * 0.01));
        }
    }
    if (!_IsGameOver && _CurrentDisTance_D + FINISH_MARGIN >= _TargetDisTance_D) {
        _CurrentDisTance_D = _TargetDisTance_D;
        SetProgress(1);
        ShowDistance();
        return MissionClearPopup();
    }
    ShowDistance();
}

// Keeps the progress as given for the tier lookup and clamps it just for the icon. The curve
// starts and ends gently: progress 0.25 puts the icon about 0.156 of the way along.
void DriveInGame::SetProgress(float progress) {
    _TargetDisTanceCal = progress;
    const float q = std::clamp(progress, 0.f, 1.f);
    _TopUICar->position = {TOP_CAR_FROM + (TOP_CAR_TO - TOP_CAR_FROM) * (3 * q * q - 2 * q * q * q), TOP_CAR_Y};
}

void DriveInGame::ShowDistance() {
    _CurrentDisTance->Set(Km(_CurrentDisTance_D));
}

// A continue leaves the state at ContinuousGame, so the next time the hearts run out the run fails
// without a second offer. In the other states, such as Exit, the call does nothing.
void DriveInGame::LastHeartLost() {
    if (_InGameState == InGameState::PlayingGame) return ShowContinuousGamePopup();
    if (_InGameState == InGameState::ContinuousGame || _InGameState == InGameState::RestartGame) {
        if (!_FailPopup->IsShownItself()) ShowRestartGamePopup();
    }
}

// True when the other lanes have all just sent something, so that sending from this one too would
// leave no gap.
bool DriveInGame::WouldCloseTheRoad(const Spawner& lane) const {
    return std::ranges::all_of(_SpawnerObj, [&](const Spawner* other) { return other == &lane || other->JustSent(); });
}

// Pauses rather than ends the run: lanes stop sending and the car's collider goes off, but their
// nodes, the distance and the coins stay for a continue.
void DriveInGame::ShowContinuousGamePopup() {
    _IsGameOver = true;
    for (Spawner* lane : _SpawnerObj) lane->SpawnerOff();
    _carCtrl->SetCollider(false);
    _InGameState = InGameState::ContinuousGame;
    _InGamePopupTitle->Set(Tr("Continue"));
    _InGamePopupText->Set(Tr("DriveContinue?"));
    _InGamePopupHeart->Show();
    _InGamePopupCircle->Show();
    m_LackMana->Hide();
    _InGamePopup->Show();
    countdown.Stop();
    countdown = Start(ContinueCountdown());
}

Routine DriveInGame::ContinueCountdown() {
    for (_ContinuousCount = CONTINUE_SECONDS; _ContinuousCount > 0; --_ContinuousCount) {
        _ContinuousCountText->Set(std::to_string(_ContinuousCount));
        co_await Wait(1s);
    }
    _ContinuousCountText->Set("0");
    ShowRestartGamePopup();
}

void DriveInGame::GameRestartWithMana() {
    auto& data = DataMgr::Instance();
    // The countdown goes on behind this notice, so the offer can still run out while it is up.
    if (data.mana <= 0) return m_LackMana->Show();
    countdown.Stop();
    _InGamePopup->Hide();
    // The continue is granted before the mana is paid, since paying saves.
    SetStartInGame();
    data.SubtractMana(1);
    AnalyticsIntegration::SendCustomEvent("DriveGame Restart", "DriveRestartWith_Mana", "Mana");
}

void DriveInGame::GameRestartWithAds() {
    // Without this the fail popup could come up while the ad is on. The offer itself stays open
    // until the reward arrives.
    if (_InGameState == InGameState::ContinuousGame) countdown.Stop();
    AnalyticsIntegration::SendCustomEvent("DriveGame Restart", "DriveRestartWith_Ads", "Ads");
    AdmobAds::Instance().ShowAd(eAD_TYPE::town_parkingDrive);
}

void DriveInGame::FinishedAdsForDrivingRestart() {
    _InGamePopup->Hide();
    SetStartInGame();
}

// After a continue, the distance and coins are kept and the hearts are filled again.
void DriveInGame::SetStartInGame() {
    if (_InGameState == InGameState::RestartGame) {
        carCtrl::_carSpeed = static_cast<float>(_TargetDisTance_D * 0.03 + 3.2);
        _CurrentDisTance_D = 0;
        SetProgress(0);
        _carCtrl->SetCoinCount();
    }
    _carCtrl->SetHearCount();
    _IsGameOver = false;
    _carCtrl->SetCollider(true);
    RandomCoinPos();
    for (Spawner* lane : _SpawnerObj) lane->SpawnerOn();
}

void DriveInGame::CloseLackMana() {
    m_LackMana->Hide();
}

void DriveInGame::SaveBest() {
    // A reference into the records, so the assignment below changes what is saved.
    int& best = Locations().bestScores[_DriveGameMgr->locationId_];
    best = std::max(best, _carCtrl->_CoinScore);
    // Autosave rests during a run, so a result is saved whole at once rather than on some later save.
    DataMgr::Instance().Save();
}

// Leaves the coin score untouched, since both result popups read it afterwards. It runs again when
// the player leaves a result, so its steps must bear repeating.
void DriveInGame::StopRun() {
    _IsGameOver = true;
    for (Spawner* lane : _SpawnerObj) lane->GetNode().Hide();
    _CoinSpawner->CoinSpawnOff();
    _CoinSpawner->GetNode().Hide();
    // Also cancels a heart still waiting to be lost, which would otherwise report to a run already
    // over.
    _carCtrl->StopFunction();
    _carCtrl->GetNode().Hide();
}

void DriveInGame::ShowRestartGamePopup() {
    countdown.Stop();
    _InGamePopup->Hide();
    _carCtrl->SetCollider(false);
    StopRun();
    // Coins count towards the best score on a failed run as well.
    SaveBest();
    _InGameState = InGameState::RestartGame;
    const std::string coins = std::to_string(_carCtrl->_CoinScore);
    txt_Check->Set(Tr("Check"));
    _FailTitle->Set(Tr("Fail"));
    _FailPopupText->Set(Tr("Score:") + coins);
    _FailCoinText->Set(coins);
    txt_FailCheck->Set(Tr("Check"));
    _FailPopup->Show();
}

void DriveInGame::MissionClearPopup() {
    // Set first, because the car checks this state to ignore crashes and spare the last heart
    // after a clear.
    _InGameState = InGameState::MissionClear;
    InputMgr::Instance().isMiniGame = false;
    SoundMgr::Instance().ParkingSucessPlay();
    StopRun();
    const int location = _DriveGameMgr->locationId_;
    _LocaitonImg->sprite = _DriveGameMgr->MissionCardArr[location];
    _LocaitonImg->GetNode().Show();
    const std::string coins = std::to_string(_carCtrl->_CoinScore);
    _MissionClearTitle->Set(Tr("MissionClear"));
    _MissionClearText->Set(Tr("Socre") + coins);
    txt_Check->Set(Tr("Check"));
    _MissionClearPopup->Show();
    _InGameCoin_2->Show();
    _InGameCoinText_2->Set(coins);
    // Opened before SaveBest, so the one save there writes both the unlock and the score.
    if (location < LAST_LOCATION) Locations().states[location + 1] = 1;
    SaveBest();
}

// The teardown shared by each way out. It saves nothing, so coins from a run left midway are not
// recorded.
void DriveInGame::HideRun() {
    countdown.Stop();
    _IsGameOver = true;
    _InGameState = InGameState::Exit;
    AllClosePopup();
    StopRun();
    _RoadMover->GetNode().Hide();
}

void DriveInGame::MissionClearBack() {
    HideRun();
    InputMgr::Instance().isMiniGame = false;
    _DriveInGame->Hide();
    // Reset closes the popups, so it has to come before the location list is opened.
    _DriveGameMgr->Reset();
    _DriveGameMgr->ShowDriveSelectPopup();
}

// Leaves driving altogether, closing the selection screen too, where MissionClearBack goes back to
// the location list.
void DriveInGame::PressBackBtn() {
    HideRun();
    _DriveInGame->Hide();
    _DriveGameMgr->GetNode().Hide();
    SceneTown_Sky::Instance().ChangeSound();
    InputMgr::Instance().isMiniGame = false;
}

// Covers the panel being hidden by some other route; after a normal exit it just repeats the
// teardown.
void DriveInGame::OnHide() {
    HideRun();
    InputMgr::Instance().isMiniGame = false;
}

void DriveInGame::AllClosePopup() {
    for (Node* popup : {_InGamePopup, _MissionClearPopup, _FailPopup}) popup->Hide();
}

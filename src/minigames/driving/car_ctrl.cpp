/*
 * Moves the player's car with the finger and turns its contacts into coins, explosions and lost
 * hearts. Contacts arrive from the physics body, while dragging is polled on every update until
 * the run is over. A crash starts a timed routine that ends by taking a heart, and the last heart
 * is handed to the run, which decides what follows.
 */
#include "minigames/driving/car_ctrl.h"

#include <algorithm>

#include "minigames/driving/drive_in_game.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/parking_lot/drive_plug.h"
#include "ui/sound_mgr.h"

namespace {

constexpr Ticks CRASH_WINDOW = 120ms;
constexpr Ticks HEART_DELAY = 500ms;

}  // namespace

void carCtrl::OnCreate() {
    body->On(Body::Contact::TriggerEnter, *this, "Coin", [this](Node& coin) { TakeCoin(coin); });
    body->On(Body::Contact::CollisionEnter, *this, "Car", [this](Node& car) { Crash(car); });
}

void carCtrl::SetCarImg(int carId_) {
    _DriveCarImg->sprite = DriveArea::CarTop(carId_);
}

void carCtrl::SetDriveCar() {
    GetNode().position = START;
    SetCollider(true);
    GetNode().Show();
}

void carCtrl::SetHearCount() {
    _HeartCount = HEARTS;
    for (Node* heart : _HeartArr) heart->Show();
}

void carCtrl::SetCoinCount() {
    _CoinScore = 0;
    _CoinScoreText->Set("0");
}

void carCtrl::SetCollider(bool on) {
    body->SetSimulated(on);
}

void carCtrl::Update() {
    if (!DriveInGame::_IsGameOver) Drag();
}

void carCtrl::Drag() {
    // The run's panel takes every press, so the first finger is the one on the road.
    const auto& touches = Input::Instance().Touches();
    // An ended touch counts as no touch, so the next one starts a fresh drag.
    const auto finger = touches.begin();
    if (finger == touches.end() || finger->phase == TouchPhase::Ended) {
        dragging = false;
        return;
    }
    // A new touch takes the car from where it is, so the car never jumps to the finger.
    if (!dragging || finger->phase == TouchPhase::Began) {
        dragging = true;
        prevPos = finger->position;
        return;
    }
    Node& car = GetNode();
    // A finger motion of 10 moves the car 12, before the clamp to its box.
    car.position += (finger->position - prevPos) * DRAG_GAIN;
    car.position.x = std::clamp(car.position.x, MIN_X, MAX_X);
    car.position.y = std::clamp(car.position.y, MIN_Y, MAX_Y);
    // The finger's place is kept even when the clamp held the car back, so the car leaves the edge
    // as soon as the finger turns round.
    prevPos = finger->position;
}

void carCtrl::TakeCoin(Node& coin) {
    if (crashed) return;
    coin.Hide();
    coin.position = _SpawnerForCoin->position;
    coin.rotation = 0;
    _CoinScoreText->Set(std::to_string(++_CoinScore));
    SoundMgr::Instance().DrivingCoinPlay();
}

void carCtrl::Crash(Node& car) {
    if (crashed || _DriveInGame->_InGameState == DriveInGame::InGameState::MissionClear) return;
    crashed = true;
    SoundMgr::Instance().DrivingCrashPlay();
    _CollisionCar = &car;
    StartCollisiontTime();
}

void carCtrl::StartCollisiontTime() {
    collision.Stop();
    collision = Start(CollisionTime());
}

void carCtrl::StopCollisionTime() {
    collision.Stop();
}

void carCtrl::StopFunction() {
    StopCollisionTime();
    // Stopping the routine inside its first wait would leave this shared flag set, and coins and
    // crashes would be ignored from then on.
    crashed = false;
    _Explosion->Hide();
}

Routine carCtrl::CollisionTime() {
    co_await Wait(CRASH_WINDOW);
    _Explosion->SetWorldPosition(_CollisionCar->WorldPosition());
    // The explosion may still be up from a crash whose routine was cut short; hiding it first
    // makes this a new show.
    _Explosion->Hide();
    _Explosion->Show();
    crashed = false;
    _CollisionCar->Hide();
    co_await Wait(HEART_DELAY);
    // From 3 hearts the count drops to 2 and hides heart 2, then to 1 and hides heart 1; the third
    // loss takes the other branch.
    if (--_HeartCount > 0) {
        _HeartArr[_HeartCount]->Hide();
    } else if (_DriveInGame->_InGameState != DriveInGame::InGameState::MissionClear) {
        _HeartCount = 0;
        _HeartArr[0]->Hide();
        _DriveInGame->LastHeartLost();
    }
    _Explosion->Hide();
}

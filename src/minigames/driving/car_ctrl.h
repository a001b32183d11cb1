#pragma once

#include <array>

#include "platform/scene/node.h"

class Body;
class DriveInGame;
class Image;
class Text;

/// The player's car: the finger drags it about its box, it picks up coins and it crashes into the traffic.
///
/// A crash is handled for 0.12 s, during which nothing else is picked up or hit and every mover keeps its velocity; the
/// heart goes half a second later. A crash during that half second takes its place, so its heart is the only one lost.
class carCtrl : public Component {
public:
    static constexpr int HEARTS = 3;
    /// The box it is dragged about, in the play panel.
    static constexpr float MIN_X = -207;
    static constexpr float MAX_X = 211;
    static constexpr float MIN_Y = -320;
    static constexpr float MAX_Y = 300;
    static constexpr Vec2 START{-3, -163};
    /// The car follows the finger's motion scaled by this.
    static constexpr float DRAG_GAIN = 1.2f;

    /// Shared by every lane, mover and the road.
    static inline bool crashed = false;
    static inline float _carSpeed = 2;

    std::array<Node*, HEARTS> _HeartArr{};
    int _HeartCount = HEARTS;
    int _CoinScore = 0;
    Text* _CoinScoreText = nullptr;
    Image* _DriveCarImg = nullptr;
    Node* _Explosion = nullptr;
    Node* _CollisionCar = nullptr;
    /// Where a coin picked up is put away.
    Node* _SpawnerForCoin = nullptr;
    DriveInGame* _DriveInGame = nullptr;
    Body* body = nullptr;

    void SetCarImg(int carId_);
    void SetDriveCar();
    void SetHearCount();
    void SetCoinCount();
    void StartCollisiontTime();
    void StopCollisionTime();
    void StopFunction();
    /// Switches its collider.
    void SetCollider(bool on);

    void OnCreate() override;
    void Update() override;

private:
    void Drag();
    void TakeCoin(Node& coin);
    void Crash(Node& car);
    Routine CollisionTime();

    Task collision;
    Vec2 prevPos;
    bool dragging = false;
};

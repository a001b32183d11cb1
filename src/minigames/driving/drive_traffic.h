#pragma once

#include <array>
#include <vector>

#include "platform/scene/node.h"

class Body;
class DriveInGame;
class Image;

/// Pushes a car of the traffic down the road at the shared speed. While a crash is handled it keeps its velocity.
class Mover : public Component {
public:
    /// Units a second for each unit of the shared speed, over 80.
    float speed = -30;
    Body* body = nullptr;

    void FixedUpdate() override;
};

/// Pushes a coin down its lane at the shared speed, as `Mover` does a car.
class MoverForCoin : public Component {
public:
    /// Units a second for each unit of the shared speed, over 20.
    float speed = -15;
    Body* body = nullptr;

    void FixedUpdate() override;
};

/// Scrolls the road's picture under the cars at the pace of the coins.
class RoadMover : public Component {
public:
    /// Shares of the picture a second for each unit of the shared speed.
    float moveSpeed = -1;
    Image* bg = nullptr;
    DriveInGame* _DriveInGame = nullptr;

    void Update() override;
};

/// Below the road: a coin that falls into it is put away.
class SpawnerObjOff : public Component {
public:
    void OnCreate() override;
};

/// The waits and counts of a lane's waves, in seconds; a send's wait is divided by the shared speed.
struct WaveSettings {
    float startWait = 2;
    float spawnWait = 3;
    float waveWait = 4;
    int countPerWave = 5;
};

/// The traffic of a car lane on a location's road. Waits are in time, so the same waits spread cars further apart on a
/// faster road, and the later roads wait less. The middle lane, where the car starts, is the busiest: on the first road
/// the outer lanes are nearly empty, so a player who moves is safe there and one who does not is soon hit.
WaveSettings LaneWaves(int location, int lane);

/// One lane of traffic: it sends cars of its pool down the road in waves. A car is sent only while it is off the road.
///
/// A wave that falls due while a crash is being handled waits until it is over, so no lane falls silent for the rest of
/// the run. A car that would close the road, with both other lanes just sent a car, is held back: a way through stays.
class Spawner : public Component {
public:
    static constexpr int POOL = 8;
    /// A car within this of the lane's start is just sent.
    static constexpr float JUST_SENT = 720;
    /// In the play panel: a car below the first is taken off the road; leaving, all beyond the others are put back.
    static constexpr float RECYCLE_Y = -600;
    static constexpr float GONE_BELOW = -900;
    static constexpr float GONE_ABOVE = 1100;

    WaveSettings settings;
    /// Made once, with the lane.
    std::array<Node*, POOL> m_InGameCar{};
    DriveInGame* _DriveInGame = nullptr;

    void SpawnerOn();
    void SpawnerOff();
    /// A car of this lane is still near its start.
    bool JustSent() const;

    void OnHide() override;

private:
    Routine Waves();
    Routine Recycle();
    void PutBack(Node& car) const;
    float PanelY(const Node& car) const;

    Task waves;
    Task recycle;
};

/// The lane of coins: lines of three to seven coins down one car lane, which moves to another when a coin is missed.
/// Its waves wait out a crash like the cars'.
class SpawnerForCoin : public Component {
public:
    static constexpr int POOL = 12;
    /// In the play panel: a coin below this was missed.
    static constexpr float MISSED_Y = -700;

    WaveSettings settings{.startWait = 2, .spawnWait = 3, .waveWait = 1, .countPerWave = 7};
    /// Made once, with the lane. They fall in the play panel's field, so a line is not carried along when the lane
    /// moves.
    std::array<Node*, POOL> m_InCoin{};
    int CurentIdx = 0;
    DriveInGame* _DriveInGame = nullptr;

    void CoinSpawnOn();
    void CoinSpawnOff();

    void OnHide() override;

private:
    Routine Waves();
    void PutBack(Node& coin) const;

    Task waves;
};

/*
 * Drives everything that moves towards the player: cars, coins and the road's picture, all scaled
 * by carCtrl::_carSpeed. Each lane runs a routine that shows pooled nodes in waves, while the
 * movers set their velocity at every physics step. Car lanes have a second routine that clears the
 * road, and coins are hidden by the catcher below it. A crash holds back new waves, and the run's
 * Exit state lets the routines end by themselves.
 */
#include "minigames/driving/drive_traffic.h"

#include <algorithm>

#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_in_game.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "platform/widgets/image.h"

namespace {

// With a physics step of 0.02 seconds this is 80, so a car's factor of -1.5 at a shared speed of 2
// gives -240 units a second.
constexpr float CAR_PUSH = 4000 * PHYSICS_STEP_SECONDS;
constexpr float COIN_PUSH = 20;
constexpr Ticks RECYCLE_PERIOD = 500ms;

bool Leaving(const DriveInGame* run) {
    return run->_InGameState == DriveInGame::InGameState::Exit;
}

// Dividing by the shared speed keeps the spacing on the road: a wait of 4 becomes 2 at double
// speed, and the car ahead covers the same distance meanwhile. The shared speed must be above
// zero.
Ticks SendWait(const WaveSettings& settings) {
    return Seconds(settings.spawnWait / carCtrl::_carSpeed);
}

// A straight line from `first` at location 0 to `last` at location 9. From 4 to 3.5, location 5
// gives about 3.72.
float Between(float first, float last, int location) {
    return first + (last - first) * static_cast<float>(location) / 9;
}

}  // namespace

WaveSettings LaneWaves(int location, int lane) {
    if (lane == 1) {
        return {.startWait = 1.5f, .spawnWait = 4, .waveWait = Between(4, 3.5f, location), .countPerWave = 3};
    }
    const bool left = lane == 0;
    // The outer lanes start at different times, and the right one rests 15% longer between waves,
    // so they do not send in step. The integer division gives two cars a wave up to location 4 and
    // three from location 5.
    return {.startWait = left ? Between(4, 3.5f, location) : Between(7, 6, location),
            .spawnWait = Between(5, 4.5f, location),
            .waveWait = Between(7, 3.2f, location) * (left ? 1 : 1.15f),
            .countPerWave = 2 + location / 5};
}

void Mover::FixedUpdate() {
    // Writing the velocity at every step overrides drag and sideways knocks. During a crash
    // nothing is written, so the collision can play out.
    if (!carCtrl::crashed) body->SetVelocity({0, speed * carCtrl::_carSpeed * CAR_PUSH});
}

void MoverForCoin::FixedUpdate() {
    if (!carCtrl::crashed) body->SetVelocity({0, speed * carCtrl::_carSpeed * COIN_PUSH});
}

void RoadMover::Update() {
    if (DriveInGame::_IsGameOver) return;
    bg->scroll.y += moveSpeed * carCtrl::_carSpeed * FRAME_SECONDS;
    // Drops the whole turns and keeps the fraction, so -1.25 becomes -0.25. The picture looks the
    // same, and the number never grows too large to be precise.
    bg->scroll.y -= static_cast<float>(static_cast<int>(bg->scroll.y));
}

void SpawnerObjOff::OnCreate() {
    GetNode().Get<Body>()->On(Body::Contact::TriggerEnter, *this, "Coin", [](Node& coin) { coin.Hide(); });
}

void Spawner::SpawnerOn() {
    // Stopping both routines first keeps a second call from running two sets of waves in one lane.
    waves.Stop();
    recycle.Stop();
    waves = Start(Waves());
    recycle = Start(Recycle());
}

// Recycling goes on, so cars already on the road are still cleared away.
void Spawner::SpawnerOff() {
    waves.Stop();
}

void Spawner::OnHide() {
    for (Node* car : m_InGameCar) {
        car->Hide();
        PutBack(*car);
    }
}

Routine Spawner::Waves() {
    co_await Wait(Seconds(settings.startWait));
    while (true) {
        while (carCtrl::crashed) co_await NextFrame();
        for (int count = 0; count < settings.countPerWave && !carCtrl::crashed; ++count) {
            Node& car = *m_InGameCar[Random::Range(0, POOL)];
            // A car that is already out, or one that would close the road, uses up its turn, so
            // countPerWave is the most a wave can send.
            if (!car.IsShownItself() && !_DriveInGame->WouldCloseTheRoad(*this)) {
                PutBack(car);
                car.Show();
            }
            co_await Wait(SendWait(settings));
        }
        if (Leaving(_DriveInGame)) co_return;
        co_await Wait(Seconds(settings.waveWait));
    }
}

Routine Spawner::Recycle() {
    co_await Wait(Seconds(settings.startWait));
    while (true) {
        if (Leaving(_DriveInGame)) {
            for (Node* car : m_InGameCar) {
                // On leaving, cars still in view stay where they are, and only those outside the
                // limits are put away before the routine ends.
                const float y = PanelY(*car);
                if (y >= GONE_BELOW && y <= GONE_ABOVE) continue;
                car->Hide();
                PutBack(*car);
            }
            co_return;
        }
        // Hidden cars are put back too, which returns one that was hidden elsewhere to its start.
        for (Node* car : m_InGameCar) {
            if (!car->IsShownItself()) {
                PutBack(*car);
            } else if (PanelY(*car) < RECYCLE_Y) {
                car->Hide();
                PutBack(*car);
            }
        }
        co_await Wait(RECYCLE_PERIOD);
    }
}

bool Spawner::JustSent() const {
    // Positions count from the lane's start, so with the lane at 780 this covers shown cars above
    // 60 in the panel.
    return std::ranges::any_of(m_InGameCar,
                               [](const Node* car) { return car->IsShownItself() && car->position.y > -JUST_SENT; });
}

void Spawner::PutBack(Node& car) const {
    car.position = {};
    car.rotation = 0;
}

float Spawner::PanelY(const Node& car) const {
    return GetNode().position.y + car.position.y;
}

void SpawnerForCoin::CoinSpawnOn() {
    waves.Stop();
    waves = Start(Waves());
}

void SpawnerForCoin::CoinSpawnOff() {
    waves.Stop();
}

void SpawnerForCoin::OnHide() {
    for (Node* coin : m_InCoin) {
        coin->Hide();
        PutBack(*coin);
    }
}

Routine SpawnerForCoin::Waves() {
    co_await Wait(Seconds(settings.startWait));
    if (CurentIdx >= POOL) CurentIdx = 0;
    while (true) {
        while (carCtrl::crashed) co_await NextFrame();
        for (int i = 0; i < settings.countPerWave; ++i) {
            // A crash or a used-up count ends the line and sets the index back, so the next line
            // starts from the same coin.
            if (carCtrl::crashed || CurentIdx >= settings.countPerWave) {
                CurentIdx = 0;
                break;
            }
            // The index is raised before use and never passes countPerWave, so that count must
            // stay below POOL.
            Node& coin = *m_InCoin[++CurentIdx];
            PutBack(coin);
            coin.Show();
            co_await Wait(SendWait(settings));
        }
        settings.countPerWave = Random::Range(3, 6);
        for (const Node* coin : m_InCoin) {
            // The lane moves, and this routine starts afresh there.
            if (coin->position.y < MISSED_Y) co_return _DriveInGame->RandomCoinPos();
        }
        if (Leaving(_DriveInGame)) co_return;
        co_await Wait(Seconds(settings.waveWait));
    }
}

void SpawnerForCoin::PutBack(Node& coin) const {
    coin.position = GetNode().position;
    coin.rotation = 0;
}

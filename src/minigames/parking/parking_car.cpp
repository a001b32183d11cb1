/*
 * Turns held buttons and keys into the motion of a physics body. The button handlers only note
 * what is held; FixedUpdate reads it through Pedal and Wheel and sets the speed, the turn and the
 * push from it.
 */
#include "minigames/parking/parking_car.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/input.h"
#include "platform/physics/physics.h"

void ParkingCarCtrl::PosReset() {
    Release();
    lastPedal = 0;
    GetNode().position = {};
    GetNode().rotation = 0;
    body->SetVelocity({});
    body->SetAngularVelocity(0);
}

void ParkingCarCtrl::Halt() {
    Release();
    body->SetVelocity({});
    body->SetAngularVelocity(0);
}

void ParkingCarCtrl::Tread(int way) {
    ctrl = lastPedal = way;
    coast = 0;
}

// A wheel held alone keeps the car going the way its last pedal sent it, so that one pointer can steer it too.
void ParkingCarCtrl::Steer(int way) {
    rotate = way;
    coast = ctrl == 0 ? lastPedal : 0;
}

int ParkingCarCtrl::Pedal() const {
    const Input& input = Input::Instance();
    if (ctrl == 1 || coast == 1 || (readsKeys && input.IsHeld(Key::Up))) return 1;
    if (ctrl == 2 || coast == 2 || (readsKeys && input.IsHeld(Key::Down))) return -1;
    return 0;
}

// Positive turns left, as rotation 0 faces up and 90 faces left; both ways held cancel out.
int ParkingCarCtrl::Wheel() const {
    const Input& input = Input::Instance();
    int turn = 0;
    if (rotate == 2 || (readsKeys && input.IsHeld(Key::Left))) ++turn;
    if (rotate == 1 || (readsKeys && input.IsHeld(Key::Right))) --turn;
    return turn;
}

void ParkingCarCtrl::FixedUpdate() {
    if (!controllerEnabled) return;
    const float radians = GetNode().rotation * std::numbers::pi_v<float> / 180;
    const Vec2 up{-std::sin(radians), std::cos(radians)};
    const Vec2 velocity = body->Velocity();
    const float along = velocity.x * up.x + velocity.y * up.y;
    const int pedal = Pedal();
    // Splits the velocity into a part along the car and a part across it. Facing up at (20, 50)
    // with a pedal held, it becomes (3, 50); with none, (2.55, 42.5).
    body->SetVelocity((up * along + (velocity - up * along) * SLIDE) * (pedal == 0 ? ROLL : 1));
    // At 30 units a second the grip is 0.5, so the wheel turns the car at 60 degrees a second.
    const float grip = std::min(std::abs(along) / FULL_TURN_SPEED, 1.f);
    body->SetAngularVelocity(pedal == 0 ? 0 : static_cast<float>(Wheel()) * rotatepower * grip);
    if (pedal != 0) body->AddForce(up * (speed * static_cast<float>(pedal)));
}

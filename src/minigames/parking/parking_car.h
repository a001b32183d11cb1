#pragma once

#include "platform/scene/component.h"

class Body;

/// One of the player's cars on the lot, driven by the four buttons or the arrow keys. It turns only while it is driven
/// and moves, and its tyres keep it from sliding sideways. A wheel button pressed while no pedal is held also drives
/// it, the way its last pedal did, so one finger or a mouse can steer as well as two fingers.
class ParkingCarCtrl : public Component {
public:
    /// Pushing force, in mass times units a second squared.
    static constexpr float speed = 1050;
    /// Degrees a second.
    static constexpr float rotatepower = 120;
    /// How much sideways speed each step keeps.
    static constexpr float SLIDE = 0.15f;
    /// How much speed each step keeps with the pedal let go: the car rolls to a stop within about a third of its
    /// length.
    static constexpr float ROLL = 0.85f;
    /// Units a second from which the wheel turns the car at its full rate; slower, it turns less, and not at all
    /// when the car is held against something.
    static constexpr float FULL_TURN_SPEED = 60;

    Body* body = nullptr;
    /// 0 none, 1 forward, 2 back.
    int ctrl = 0;
    /// 0 none, 1 right, 2 left.
    int rotate = 0;
    /// The way the last pedal button drove this car since it was put at the start: 0 none, 1 forward, 2 back.
    int lastPedal = 0;
    /// The way a wheel button drives the car on its own: 0 while a pedal does, or while the wheel is let go.
    int coast = 0;
    /// Off for a parked car, which stays where it stopped.
    bool controllerEnabled = true;
    /// The arrow keys drive it; off while the controls are frozen.
    bool readsKeys = true;

    void OnForwardDown() { Tread(1); }
    void OnBackDown() { Tread(2); }
    /// Either pedal let go.
    void OnPedalUp() { ctrl = coast = 0; }
    void OnRightDown() { Steer(1); }
    void OnLeftDown() { Steer(2); }
    /// Either wheel let go.
    void OnWheelUp() { rotate = coast = 0; }
    /// Lets go of the pedal and the wheel.
    void Release() { ctrl = rotate = coast = 0; }
    /// Back at the start, facing up, at rest.
    void PosReset();
    /// Lets go and comes to a stop.
    void Halt();

    void FixedUpdate() override;

private:
    void Tread(int way);
    void Steer(int way);
    int Pedal() const;
    int Wheel() const;
};

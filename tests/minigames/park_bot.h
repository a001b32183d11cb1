#pragma once

#include "playtest/nodes.h"
#include "playtest/player.h"

/// Parks the car at the start as a player who watches the lot: it backs away from the lit bay's row to the far side of
/// the lane, then comes at the bay head on, following the line through its middle, at about a walking pace. It drives
/// with the arrow keys, or with one pointer on the four buttons, which holds one button at a time.
class ParkBot {
public:
    enum class Hands { Keys, OnePointer };
    /// The lane's middle, on the canvas.
    static constexpr float LANE_Y = -28;

    /// The car that waits at the start, in the middle of the lane.
    static Node& CarAtStart();

    ParkBot(Player& player, Hands hands) : player(player), hands(hands) {}

    /// Until the car is in, or after a minute and a little. Returns the seconds it took.
    float Park();

private:
    /// What the player wants for one frame: a pedal 1 forward, -1 back, and a wheel 1 left, -1 right.
    struct Wish {
        int pedal = 0;
        int wheel = 0;
    };

    /// Towards a point, with the car travelling forward (1) or back (-1).
    Wish Steer(const Node& car, int motion, Vec2 target);
    /// One frame.
    void Drive(Wish wish);
    void Keys(Wish wish);
    void Point(Wish wish);
    void Lift();

    Player& player;
    Hands hands;
    Vec2 last;
    /// The button under the pointer, and the last pedal the pointer pressed for this car.
    std::string held;
    Vec2 heldAt;
    int lastPedal = 0;
};

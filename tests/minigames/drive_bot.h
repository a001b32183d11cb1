#pragma once

#include "playtest/nodes.h"
#include "playtest/player.h"

/// Drives as a player who watches the road: it keeps a finger on the screen and slides the car into whichever lane is
/// clear the furthest ahead, taking the coins' lane when that is as good.
class DriveBot {
public:
    explicit DriveBot(Player& player) : player(player) {}

    /// Drives one frame. Lifts the finger once the car is off the road.
    void Frame();
    void Lift();

private:
    struct Lane {
        float x;
        /// How far ahead the lane is clear of traffic.
        float clear;
    };

    std::vector<Lane> Lanes(const Rect& car) const;
    bool CoinsIn(float x) const;

    Player& player;
    bool down = false;
    Vec2 finger{0, -400};
    float target = 0;
};

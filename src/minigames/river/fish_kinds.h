#pragma once

#include <array>

#include "core/records/data_fish.h"
#include "platform/base/geometry.h"

/// How one kind of fish swims: speeds in UI units per swim step, drawn afresh for every swim.
struct FishKind {
    /// The last value of the first fill's draw (0..99) and of a refill's draw (0..100) that picks this kind.
    int firstFillUpTo;
    int refillUpTo;
    float minSpeedX, maxSpeedX;
    float minSpeedY, maxSpeedY;
    /// How far it drifts up or down before it turns the other way.
    float turnLimit;
    /// Hung head down on the hook; the soft ones hang as they swim.
    bool turnsOnHook;
};

inline constexpr std::array<FishKind, DataFish::FishesCount> FISH_KINDS{{
    {50, 50, 1, 2.5f, 0.5f, 0.7f, 40, true},
    {70, 70, 1, 2.5f, 0.5f, 0.7f, 40, true},
    {80, 80, 1, 2.5f, 0.5f, 0.7f, 40, true},
    {85, 85, 1, 2.5f, 0.5f, 0.7f, 40, true},
    {89, 89, 1, 2.5f, 0.5f, 0.7f, 40, false},
    {92, 92, 1, 2.5f, 0.5f, 0.7f, 40, true},
    {95, 94, 1, 2.5f, 0.5f, 0.7f, 40, false},
    {97, 96, 5, 7, 0.7f, 1, 5, true},
    {98, 98, 5, 7, 0.7f, 1, 5, true},
    {99, 100, 3, 4, 0.2f, 0.4f, 25, true},
}};

/// The kind that a draw of 0..99 picks when the river is first filled.
int FirstFillKind(int draw);
/// The kind that a draw of 0..100 picks when a slot is refilled.
int RefillKind(int draw);

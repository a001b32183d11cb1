#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/records/data_fish.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

/// One fish of the tank, swimming back and forth to random points while it is shown.
class FishisInAquarium : public Component {
public:
    enum class FishList {
        RedFish,
        YellowFish,
        CommonMola,
        Crab,
        JellyFish,
        Hippocampus,
        Octopus,
        Bluemarlin,
        Shark,
        Whale
    };

    /// Where a fish waits while hidden.
    static constexpr Vec2 PARKED{520, 0};
    /// The swim range, in the tank's own units.
    static constexpr float LEFT = -520;
    static constexpr float RIGHT = 520;
    static constexpr float BOTTOM = -300;
    static constexpr float TOP = 340;

    std::string_view m_FishName;
    /// Along the step; its y turns round at the kind's limit.
    Vec2 AddPos;

    int FishNumber() const { return m_FishNumber; }
    /// The kind of an "A_" name; any other name leaves it as it was.
    void SetName(std::string_view name);

    void OnShow() override;
    void OnHide() override;

private:
    Routine Swim();
    void FaceTarget();
    void MoveStop();

    int m_FishNumber = 0;
    float startX = 0;
    float targetX = 0;
};

/// The tank's fish: as many of each kind as the player holds, up to the kind's cap. Fish are made only when a kind
/// shows more than were made before, and kept hidden when there are fewer.
class FishPoolOfAquarium : public Component {
public:
    static constexpr std::array<std::string_view, DataFish::FishesCount> FishesList{
        "A_RedFish",     "A_YellowFish", "A_CommonMola", "A_Crab",  "A_JellyFish",
        "A_Hippocampus", "A_Octopus",    "A_Bluemarlin", "A_Shark", "A_Whale"};
    static constexpr std::array<int, DataFish::FishesCount> CAPS{10, 10, 5, 5, 5, 5, 4, 3, 2, 1};

    std::array<int, DataFish::FishesCount> m_HaveFish{};
    std::array<std::vector<FishisInAquarium*>, DataFish::FishesCount> m_FishesPool;

    void LoadAndLimitFish();
    /// How many fish of each kind exist, shown or not.
    int Made(int kind) const { return static_cast<int>(m_FishesPool[kind].size()); }

    void OnShow() override;
    void OnHide() override;

private:
    void ReGenerate();
    void AllActiveOff();
    FishisInAquarium& MakeFish(int kind);
};

/// A bubble rising through the tank, back to the floor once past the surface. Each one shown plays the tank's music.
class Bubble : public Component {
public:
    static constexpr float RISE = 0.3f;
    static constexpr float SURFACE = 700;

    void OnShow() override;

private:
    Routine MoveUp();
};

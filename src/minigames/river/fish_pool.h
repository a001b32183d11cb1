#pragma once

#include <array>
#include <vector>

#include "core/records/data_fish.h"
#include "platform/scene/node.h"

class FishPool;

/// One fish of the river: it swims three laps across at a height of its own, then its slot takes another.
class Fish : public Component {
public:
    /// Where a fish waits, out of sight, when it is not swimming.
    static constexpr Vec2 OFF_STAGE{570, 0};
    static constexpr float EDGE = 570;
    static constexpr int LAPS = 3;
    static constexpr Ticks STEP{60};

    int kind = 0;
    int ListIndex = -1;
    FishPool* pool = nullptr;
    /// The swim's step, in UI units.
    Vec2 AddPos;

    void OnShow() override;
    void OnHide() override;
    /// Taken by the hook: it stops and hangs there.
    void Catched();
    bool IsHooked() const { return hooked; }

private:
    Routine Swim();
    /// One step towards an edge; true when the leg is over and the fish has turned back at it.
    bool Step(float direction, float startY, float& drift, float limit);

    bool hooked = false;
};

/// The fish that swim in the river, ten at a time, one in each slot. Fish are made as the slots need them and kept
/// for later games: those not swimming wait in their kind's idle list.
class FishPool : public Component {
public:
    static constexpr int SLOTS = 10;

    /// Their parent, under which they swim.
    Node* water = nullptr;
    std::array<std::vector<Fish*>, DataFish::FishesCount> m_FishesPool;
    std::array<Fish*, SLOTS> m_InGameFish{};

    /// Fills every slot: with new fish the first time, from the idle ones afterwards.
    void FishGenerate();
    /// Puts a fresh draw of fish into the slot.
    void AddFish(int index);
    /// Sends the slot's fish to its idle list and fills the slot again.
    void ResetFish(int index);
    /// Every swimming fish goes to its idle list and every slot is emptied.
    void AllStopFunc();
    /// The swimming fish, for the hook to meet.
    const std::array<Fish*, SLOTS>& Swimming() const { return m_InGameFish; }

private:
    Fish& NewFish(int kind);
    void Place(Fish& fish, int index);
};

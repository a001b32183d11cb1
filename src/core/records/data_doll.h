/*
 * Holds a bounded count for each doll and works every bonus out from the counts on request, so no
 * bonus is stored.
 */
#pragma once

#include <array>

#include "core/base_data.h"

/// The claw machine's dolls, and what they add.
class DataDoll : public BaseData {
public:
    static constexpr int DOLL_MAX_NUM = 5;
    static constexpr int MAX_COUNT = 100;

    std::array<int, DOLL_MAX_NUM> dollArr{};

    void Save() override;
    void Load() override;

    bool IsFull() const;

    /// Fractions.
    double TabBuff() const { return dollArr[0] * 1.5; }
    double SecondsBuff() const;
    int RewardPercent() const { return dollArr[1] * 50; }
    // Without this doll the base of 25 seconds stays; 4 of them give 29.
    int FeverSeconds() const { return 25 + dollArr[2]; }
    int TabBoostSeconds() const { return 10 + dollArr[3]; }
    int SecondsBoostSeconds() const { return 10 + dollArr[4]; }
};

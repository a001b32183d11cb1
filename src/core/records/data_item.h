#pragma once

#include <array>

#include "core/base_data.h"

/// The placements that make a player without ads wait instead.
enum class eNO_ADS_COOLTIME { shop_mana1, town_movie, town_lottery, can_power_1, can_power_2 };
inline constexpr int NO_ADS_COOLTIME_COUNT = 5;

/// The owned passes, and the rewarded ads' waits in seconds. A wait of 0 or less is over.
class DataItem : public BaseData {
public:
    bool attendence = false;
    bool autotouch = false;
    bool townvip = false;
    bool noads = false;
    int adRandomManaCooltime = 0;
    std::array<int, NO_ADS_COOLTIME_COUNT> noadsCooltimes{};

    /// Takes the time away off the waits.
    void Init() override;
    void Save() override;
    void Load() override;

    /// One second passes.
    void CountDown();
};

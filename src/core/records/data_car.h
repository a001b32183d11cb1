#pragma once

#include <array>
#include <vector>

#include "core/base_data.h"

/// The showroom's cars, which the parking games drive once bought.
class DataCar : public BaseData {
public:
    static constexpr int carLength = 5;

    /// By car: 1 bought.
    std::array<int, carLength> carState{};
    /// By car: the one chosen in the parking game. Written, never read back.
    std::array<bool, carLength> IsParking{};
    /// The cars bought, in order.
    std::vector<int> parkingCarIdArr;

    void Init() override;
    void Save() override;
    void Load() override;
};

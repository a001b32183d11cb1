#pragma once

#include <array>
#include <vector>

#include "core/base_data.h"

/// The showroom's cars, which the parking games drive once bought, and the order in which they come out.
class DataCar : public BaseData {
public:
    static constexpr int carLength = 5;

    /// By car: 1 bought.
    std::array<int, carLength> carState{};
    /// By car: the one chosen in the parking game. Written, never read back.
    std::array<bool, carLength> IsParking{};
    /// The owned cars' ids: in car order after `Init`, in the parking game's order after `ParkingShuffle`.
    std::vector<int> parkingCarIdArr;

    void Init() override;
    void Save() override;
    void Load() override;

    bool IsOwned(int id) const { return carState[id] == 1; }
    /// Puts every owned car in `parkingCarIdArr` once, in a fresh random order.
    void ParkingShuffle();

private:
    std::vector<int> OwnedIds() const;
};

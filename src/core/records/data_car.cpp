#include "core/records/data_car.h"

#include "platform/base/random.h"
#include "platform/base/strings.h"

void DataCar::Init() {
    parkingCarIdArr = OwnedIds();
}

void DataCar::Save() {
    for (int i = 0; i < carLength; ++i) {
        SaveInt(Indexed("carState", i), carState[i]);
        SaveBool(Indexed("IsParking", i), IsParking[i]);
    }
}

void DataCar::Load() {
    for (int i = 0; i < carLength; ++i) carState[i] = LoadInt(Indexed("carState", i), 0, {0, 1});
}

void DataCar::ParkingShuffle() {
    std::vector<int> pool = OwnedIds();
    parkingCarIdArr.clear();
    while (!pool.empty()) {
        const int randomIndex = Random::Range(0, static_cast<int>(pool.size()));
        parkingCarIdArr.push_back(pool[randomIndex]);
        pool.erase(pool.begin() + randomIndex);
    }
}

std::vector<int> DataCar::OwnedIds() const {
    std::vector<int> ids;
    for (int id = 0; id < carLength; ++id) {
        if (IsOwned(id)) ids.push_back(id);
    }
    return ids;
}

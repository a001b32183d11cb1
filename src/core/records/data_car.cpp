/*
 * Saves which cars are bought and rebuilds the list of them from the loaded states.
 */
#include "core/records/data_car.h"

#include "platform/base/strings.h"

void DataCar::Init() {
    // Cleared first so that a second Init does not list cars twice. States 0, 1, 0, 0, 1 give the
    // list 1, 4.
    parkingCarIdArr.clear();
    for (int i = 0; i < carLength; ++i) {
        if (carState[i] == 1) parkingCarIdArr.push_back(i);
    }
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

/*
 * Stores the doll counts under indexed keys and derives from them whether the set is full and what
 * it adds.
 */
#include "core/records/data_doll.h"

#include <algorithm>

#include "platform/base/strings.h"

void DataDoll::Save() {
    for (int i = 0; i < DOLL_MAX_NUM; ++i) SaveInt(Indexed("dollArr", i), dollArr[i]);
}

void DataDoll::Load() {
    for (int i = 0; i < DOLL_MAX_NUM; ++i) dollArr[i] = LoadInt(Indexed("dollArr", i), 0, {0, MAX_COUNT});
}

bool DataDoll::IsFull() const {
    return std::ranges::min(dollArr) >= MAX_COUNT;
}

double DataDoll::SecondsBuff() const {
    double buff = 0;
    // Every kind adds up: two of each give 10 * 0.3 = 3.
    for (const int count : dollArr) buff += count * 0.3;
    return buff;
}

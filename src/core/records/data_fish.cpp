/*
 * Keeps the caught fish by kind and the number of dishes made. Adding a catch and cooking both end
 * in Save, which writes every count; SetFishCount changes memory only.
 */
#include "core/records/data_fish.h"

void DataFish::Save() {
    for (int i = 0; i < FishesCount; ++i) SaveInt(FishesList[i], counts[i]);
    SaveInt("MadeFoodCount", c_MadeFood);
}

void DataFish::Load() {
    for (int i = 0; i < FishesCount; ++i) counts[i] = LoadInt(FishesList[i], 0, COUNT_BOUNDS);
    c_MadeFood = LoadInt("MadeFoodCount", 0, COUNT_BOUNDS);
}

void DataFish::AddFish(const Catch& fishes) {
    for (int i = 0; i < FishesCount; ++i) counts[i] += fishes[i];
    Save();
}

bool DataFish::CheckOfAllHave() const {
    for (int i = 0; i < FishesCount; ++i) {
        if (counts[i] < DISH[i]) return false;
    }
    return true;
}

void DataFish::SubstractFish() {
    // Every kind is checked before any is taken, so a dish is never half paid and no count drops
    // below zero here.
    if (!CheckOfAllHave()) return;
    for (int i = 0; i < FishesCount; ++i) counts[i] -= DISH[i];
    Save();
}

bool DataFish::MakingFood() {
    // Counting a dish that took no fish would feed the cooking board for free.
    if (!CheckOfAllHave()) return false;
    // Raised first, because the Save inside SubstractFish writes it together with the reduced fish
    // counts.
    ++c_MadeFood;
    SubstractFish();
    return true;
}

int DataFish::GetFishCount(int type) const {
    return IsKind(type) ? counts[type] : 0;
}

void DataFish::SetFishCount(int type, int value) {
    if (IsKind(type)) counts[type] = value;
}

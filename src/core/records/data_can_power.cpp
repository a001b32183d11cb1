/*
 * Saves and restores the two can-power levels and their cooldown counters. The buff percentages
 * are not saved, and Load leaves them untouched, so they have to be worked out again from the
 * loaded levels.
 */
#include "core/records/data_can_power.h"

namespace {

constexpr Bounds<int> LEVEL_BOUNDS{0, 100'000};

}  // namespace

void DataCanPower::Save() {
    SaveInt("cashPerTabLevel", cashPerTabLevel);
    SaveInt("cashPerSecondsLevel", cashPerSecondsLevel);
    SaveInt("cashPerTabNoAdCooltime", cashPerTabNoAdCooltime);
    SaveInt("cashPerSecondsNoAdCooltime", cashPerSecondsNoAdCooltime);
}

void DataCanPower::Load() {
    cashPerTabLevel = LoadInt("cashPerTabLevel", 0, LEVEL_BOUNDS);
    cashPerSecondsLevel = LoadInt("cashPerSecondsLevel", 0, LEVEL_BOUNDS);
    cashPerTabNoAdCooltime = LoadInt("cashPerTabNoAdCooltime", 0);
    cashPerSecondsNoAdCooltime = LoadInt("cashPerSecondsNoAdCooltime", 0);
}

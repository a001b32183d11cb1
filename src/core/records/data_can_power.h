#pragma once

#include "core/base_data.h"

class DataCanPower : public BaseData {
public:
    int cashPerTabLevel = 0;
    int cashPerSecondsLevel = 0;
    /// In percent; the can-power rows work them out from the levels.
    double cashPerTabBuff = 0;
    double cashPerSecondsBuff = 0;
    int cashPerTabNoAdCooltime = 0;
    int cashPerSecondsNoAdCooltime = 0;

    void Save() override;
    void Load() override;
};

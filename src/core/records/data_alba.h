/*
 * Declares the part-timers' record, which points at the scene's components and keeps only the sum
 * of their levels itself.
 */
#pragma once

#include <array>

#include "core/base_data.h"

class Alba;

/// The part-timers.
class DataAlba : public BaseData {
public:
    static constexpr int ALBA_MAX_NUM = 18;

    std::array<Alba*, ALBA_MAX_NUM> albaArr{};
    int totalAlbaLevel = 0;

    void Assign() override;
    void Init() override;
    void Save() override;
    void Load() override;
};

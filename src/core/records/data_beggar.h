/*
 * Declares the beggar's record: a pointer to the scene's character, plus the levels and cooldown
 * starts of its skills.
 */
#pragma once

#include <array>

#include "core/base_data.h"

class Beggar;

class DataBeggar : public BaseData {
public:
    static constexpr int SKILL_MAX_NUM = 2;
    static constexpr int SKILL_MAX_LEVEL = 20;

    Beggar* beggar = nullptr;
    std::array<int, SKILL_MAX_NUM> skillLevel{};
    /* After Load, none is later than the steady clock's time at that moment. */
    std::array<DateTime, SKILL_MAX_NUM> skillStartCoolTime{};

    void Assign() override;
    void Init() override;
    void Save() override;
    void Load() override;
};

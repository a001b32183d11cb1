#pragma once

#include <array>

#include "core/base_data.h"

class Quest;

/// The stage that each quest has reached.
class DataQuest : public BaseData {
public:
    static constexpr int QUEST_COUNT = 9;

    std::array<Quest*, QUEST_COUNT> questArr{};

    void Assign() override;
    void Save() override;
    void Load() override;
};

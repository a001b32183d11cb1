#pragma once

#include <span>
#include <string>

/// What one quest measures, and the target of each of its stages.
struct QuestGoal {
    enum class Unit { level, money, cards, days, items };

    Unit unit;
    std::span<const double> targets;
    double (*measure)(int stage);

    /// Fills the gap in the quest's line.
    std::string TargetText(int stage) const;
    std::string ProgressText(int stage) const;
};

/// In the order of the rows.
std::span<const QuestGoal> QuestGoals();

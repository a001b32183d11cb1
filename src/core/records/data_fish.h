#pragma once

#include <array>
#include <string_view>

#include "core/base_data.h"

/// The fish caught at the river and not cooked yet, kind by kind, and the dishes cooked from them.
/// Every change of a count is written to the store at once, where the town looks up whether any fish is kept. It is
/// safe from a power cut only once the caller saves: the river after its catch, the kitchen with its gold mana.
class DataFish : public BaseData {
public:
    static constexpr int FishesCount = 10;
    /// By kind; each name is also the key of that kind's count.
    static constexpr std::array<std::string_view, FishesCount> FishesList{
        "RedFish",     "YellowFish", "CommonMola", "Crab",  "JellyFish",
        "Hippocampus", "Octopus",    "Bluemarlin", "Shark", "Whale"};
    /// What one dish takes of each kind.
    static constexpr std::array<int, FishesCount> DISH{30, 15, 10, 10, 5, 5, 5, 3, 3, 3};

    using Catch = std::array<int, FishesCount>;

    int c_MadeFood = 0;

    void Save() override;
    void Load() override;

    /// Keeps a catch, by kind, and writes it.
    void AddFish(const Catch& fishes);
    /// Enough of every kind for one dish.
    bool CheckOfAllHave() const;
    /// Takes one dish's fish, when they are all there, and writes the counts.
    void SubstractFish();
    /// Cooks a dish and writes it; without the fish for it, cooks nothing and gives false.
    bool MakingFood();

    /// 0 for a kind that does not exist.
    int GetFishCount(int type) const;
    /// Ignores a kind that does not exist.
    void SetFishCount(int type, int value);

private:
    static bool IsKind(int type) { return type >= 0 && type < FishesCount; }

    Catch counts{};
};

#pragma once

#include <array>
#include <vector>

#include "core/base_data.h"

/// The donation building: its one-time rows and the repeatable donation.
class DataDonate : public BaseData {
public:
    static constexpr int DONATE_MAX_NUM = 11;
    static constexpr std::array<int, DONATE_MAX_NUM> DONATE_POINTS{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    static constexpr std::array<double, DONATE_MAX_NUM> DONATE_COSTS{1e7,  5e7,  1e8,  1e9,  1e10, 5e10,
                                                                     1e11, 5e11, 1e12, 5e12, 1e13};
    static constexpr double FREE_BASE_COST = 5e11;
    /// The price of the next repeatable donation would pass the most money there is.
    static constexpr int MOST_FREE_LEVEL = 22'800;
    /// More than the rows and an angel at every repeatable donation give.
    static constexpr int MOST_POINTS = 200'000'000;

    /// The building has been paid for once, and opens.
    bool buyFood = false;
    /// 1 once the row has been given.
    std::array<int, DONATE_MAX_NUM> donateLevel{};
    int freeLevel = 0;
    /// Of the next repeatable donation; worked out, never stored.
    double freeCost = FREE_BASE_COST;
    /// They count towards the house's stat points.
    int point = 0;
    /// Refunds are refused while it is set, and nothing clears it.
    bool isReset = true;

    void Save() override;
    void Load() override;

    void CalculateFree();
    /// What the repeatable donations made so far have cost.
    double GetTotalFree() const;
    double GetTotalDonate() const;
};

/// The weekly lucky can.
class DataTodayLottery : public BaseData {
public:
    bool isSoldOut = false;

    void Save() override { SaveBool("isSoldOut", isSoldOut); }
    void Load() override { isSoldOut = LoadBool("isSoldOut", false); }
};

/// The house: stat points, collected items and wallpapers.
/// The 10 starting points and those earned (n(n + 1)/2 for an item held n times, and the donation points) equal the
/// points unspent and spent.
class DataHouse : public BaseData {
public:
    static constexpr int BEGGAR_ITEM_MAX = 39;
    static constexpr int MAX_ITEM_COUNT = 300;
    static constexpr int WALL_MAX = 30;
    static constexpr int START_POINTS = 10;
    /// More than the items and the donations can earn, and four such counts still add up within an int.
    static constexpr int MOST_POINTS = 250'000'000;

    int extraPoint = START_POINTS;
    int tabBuffPoint = 0;
    int secondsBuffPoint = 0;
    int rewardBuffPoint = 0;
    std::array<int, BEGGAR_ITEM_MAX> beggarItemCount{};
    /// 0 not owned, 1 owned, 2 owned and on the wall.
    std::array<int, WALL_MAX> isWallArr{};

    void Save() override;
    /// The item counts are read by `CheckBug`.
    void Load() override;

    int GetTotalItemPointCount() const;
    int GetTotalItemCount() const;
    /// Every point earned, without the starting ones.
    int GetTotalBuffPoint() const;
    static int GetBuffPoint(int count) { return count <= 0 ? 0 : count * (count + 1) / 2; }
    /// Reads the item counts and, when the points do not add up, gives every point back unspent. Writes the points.
    void CheckBug();
};

/// The bank's savings products and the deposit.
class DataBank : public BaseData {
public:
    static constexpr int BANK_MAX_NUM = 5;

    /// By product: bought.
    std::array<bool, BANK_MAX_NUM> bankButton{};
    double totalDeposit = 0;
    /// The interest earned so far.
    double interestRate = 0;
    int enterBankCount = 0;

    void Save() override;
    void Load() override;

    /// One second's interest.
    void AddInterestRate();
};

/// The night: when it began, on the steady clock.
class DataSleep : public BaseData {
public:
    DateTime startSleepTime;
    bool isSleep = false;

    void Save() override;
    void Load() override;
};

/// The mall's outfits.
class DataMall : public BaseData {
public:
    static constexpr int clothLength = 10;

    /// By outfit: 1 bought.
    std::array<int, clothLength> clothState{};
    /// What Pellwick wears; -1 for his own clothes.
    int selectedId = -1;
    /// The outfits bought before this start, in order; buying one adds it.
    std::vector<int> Arr;

    void Init() override;
    void Save() override;
    void Load() override;
};

/// The garden's plots.
class DataFarm : public BaseData {
public:
    static constexpr int plantsLength = 4;
    static constexpr int FULL_GROWN = 7;

    struct Plants {
        /// 1 open.
        int openState = 0;
        /// In town days.
        int currentTime = 0;
        /// The growth seen at the last waking.
        int PrevTime = 0;
    };
    std::array<Plants, plantsLength> plantsArr{};

    void Save() override;
    void Load() override;
};

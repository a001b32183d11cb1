#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base_data.h"

/// The best results of the PC cafe's four games.
class DataPcCafe : public BaseData {
public:
    int leagueOverwatchLegendBestScore = 0;
    int findCoinBestScore = 0;
    int findCostBestTime = 0;
    int matchGameBestTime = 0;

    void Save() override;
    void Load() override;
};

/// The parking game's best score and replay cool-down. Each is written when it is set; a whole save writes nothing.
class DataGameCar : public BaseData {
public:
    /// The parking cars whose showroom car is bought.
    std::vector<int> Arr;
    int Bestscore = 0;
    /// When the cool-down began, in the parking game's own form; empty when there is none.
    std::string ParkingRemainTime;

    void Init() override;
    void Load() override;

    void SaveRemainTime(std::string datetime);
    void LastScoreSave(int bestscore);
};

/// The driving game's locations: which are open, their best coin scores, and the replay cool-down.
class DataLocation : public BaseData {
public:
    static constexpr int LOCATION_NUM = 10;
    /// Far more coins than the longest road holds, and low enough that the total of every road fits an int.
    static constexpr int MOST_COINS = 1'000'000;

    std::array<int, LOCATION_NUM> bestScores{};
    /// By location: 1 open. The first is always open.
    std::array<int, LOCATION_NUM> states{};
    /// When the cool-down began, in the driving game's own form; empty when there is none. Written only when it is set.
    std::string DrivingRemainTime;

    void Save() override;
    void Load() override;

    void SaveRemainTime(std::string datetime);
};

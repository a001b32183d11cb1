/*
 * Keeps the results of the town's mini-games under fixed string keys. The cafe and driving records
 * write their numbers in Save, while the parking score and both cool-down strings are written by
 * the setters that change them. Loading uses the same keys and falls back on 0 or an empty string,
 * so a key changed on one side alone loses what was stored.
 */
#include "core/records/data_town_games.h"

#include "core/data_mgr.h"
#include "platform/base/strings.h"

void DataPcCafe::Save() {
    SaveInt("leagueOverwatchLegendBestScore", leagueOverwatchLegendBestScore);
    SaveInt("findCoinBestScore", findCoinBestScore);
    SaveInt("findCostBestTime", findCostBestTime);
    SaveInt("matchGameBestTime", matchGameBestTime);
}

void DataPcCafe::Load() {
    leagueOverwatchLegendBestScore = LoadInt("leagueOverwatchLegendBestScore", 0, COUNT_BOUNDS);
    findCoinBestScore = LoadInt("findCoinBestScore", 0, COUNT_BOUNDS);
    findCostBestTime = LoadInt("findCostBestTime", 0, COUNT_BOUNDS);
    matchGameBestTime = LoadInt("matchGameBestTime", 0, COUNT_BOUNDS);
}

void DataGameCar::Init() {
    // A parking car's id is its showroom car's.
    Arr = DataMgr::Instance().town.dataCar.parkingCarIdArr;
}

void DataGameCar::Load() {
    Bestscore = LoadInt("bestscore", 0, COUNT_BOUNDS);
    ParkingRemainTime = LoadString("ParkingRemainTime", "");
}

void DataGameCar::SaveRemainTime(std::string datetime) {
    ParkingRemainTime = std::move(datetime);
    // Reads the field, because the parameter has just been moved from.
    SaveString("ParkingRemainTime", ParkingRemainTime);
}

void DataGameCar::LastScoreSave(int bestscore) {
    Bestscore = bestscore;
    SaveInt("bestscore", Bestscore);
}

void DataLocation::Save() {
    for (int i = 0; i < LOCATION_NUM; ++i) {
        SaveInt(Indexed("DriveCoinScore", i), bestScores[i]);
        SaveInt(Indexed("LocationOpenState", i), states[i]);
    }
}

void DataLocation::Load() {
    for (int i = 0; i < LOCATION_NUM; ++i) {
        bestScores[i] = LoadInt(Indexed("DriveCoinScore", i), 0, {0, MOST_COINS});
        states[i] = LoadInt(Indexed("LocationOpenState", i), 0, {0, 1});
    }
    // Has to follow the loop: a fresh record loads 0 for each location, which would leave none
    // open to start from.
    states[0] = 1;
    DrivingRemainTime = LoadString("DrivingRemainTime", "");
}

void DataLocation::SaveRemainTime(std::string datetime) {
    DrivingRemainTime = std::move(datetime);
    SaveString("DrivingRemainTime", DrivingRemainTime);
}

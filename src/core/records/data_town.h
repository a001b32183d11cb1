#pragma once

#include <vector>

#include "core/records/data_car.h"
#include "core/records/data_town_buildings.h"
#include "town/town_menu.h"

/// The root record of the town: its calendar and clock, the buildings visited today, and the buildings' records.
class DataTown : public BaseData {
public:
    static constexpr int DAYS_IN_WEEK = 7;
    static constexpr int MAX_CAFE_STAMPS = 10;

    /// Counted from 1; one more at every waking.
    int townTotalDay = 1;
    /// Of the town week, 0 to 6.
    int townCurrentDay = 0;
    /// The hour of the town clock.
    int townCurrentTime = 8;
    int cafeRepeatNum = 0;
    int martialGymAttendNum = 0;
    int martialBelt = 0;
    DataDonate dataDonate;
    DataTodayLottery dataTodayLottery;
    DataHouse dataHouse;
    DataBank dataBank;
    DataSleep dataSleep;
    DataMall dataMall;
    DataFarm dataFarm;
    DataCar dataCar;
    /// By building: visited this town day.
    std::array<bool, TOWN_MENU_COUNT> isMenuDoneArr{};
    float parkGameBestScore = 0;
    bool firstInFarm = false;

    void Assign() override;
    void Init() override;
    void Save() override;
    void Load() override;

    bool IsMenuDone(eTOWN_MENU menu) const { return isMenuDoneArr[static_cast<int>(menu)]; }

private:
    std::vector<BaseData*> Children();
    void SaveTown() const;
    void LoadTown();
};

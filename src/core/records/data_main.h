#pragma once

#include <vector>

#include "core/records/data_alba.h"
#include "core/records/data_alba_dance.h"
#include "core/records/data_beggar.h"
#include "core/records/data_can_power.h"
#include "core/records/data_company.h"
#include "core/records/data_country.h"
#include "core/records/data_doll.h"
#include "core/records/data_item.h"
#include "core/records/data_wealth.h"

/// The root record of the main screen's state.
class DataMain : public BaseData {
public:
    // In seconds.
    static constexpr int MAX_AUTO_TOUCH_TIME = 600;
    static constexpr int MAX_GOLD_BUFF_TIME = 3600;
    /// The last of these doubles the income.
    static constexpr int MAX_GOLD_BUFF_ADS = 6;

    DataBeggar dataBeggar;
    DataAlba dataAlba;
    DataWealth dataWealth;
    DataItem dataItem;
    DataCompany dataCompany;
    DataCountry dataCountry;
    DataCanPower dataCanPower;
    DataDoll dataDoll;
    DataAlbaDance dataAlbaDance;

    /// The intro has been shown.
    bool introActive = false;
    int winPoint = 0;
    int losePoint = 0;
    int drawPoint = 0;
    DateTime startTime;
    bool showQuickItem = false;
    int adAutoTouchTime = 0;
    int goldBuffTime = 0;
    /// Gold-buff ads watched since `goldBuffPrevTime`.
    int goldBuffAdCnt = 0;
    DateTime goldBuffPrevTime;
    /// On again at every launch.
    bool isAutoTouchOn = true;

    void Assign() override;
    void Init() override;
    void Save() override;
    void Load() override;

private:
    std::vector<BaseData*> Children();
    static void SaveCartoonFlags();
    static void LoadCartoonFlags();
};

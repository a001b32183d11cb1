/*
 * Builds the snapshot of a game played far along, for tests that need values unlike those of a new
 * game, and compares two snapshot texts by key. LateGame starts from default data and lets four
 * functions fill separate groups of fields. List lengths come from the game's own constants and
 * from CartoonMgr, so they follow the game when it grows. The values have to agree with each other
 * and stay within the limits applied at load, or a loaded game would differ from the saved one.
 */
#include "services/cloud/late_game.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/records/data_fish.h"
#include "core/records/data_main.h"
#include "core/records/data_quest.h"
#include "core/records/data_town.h"
#include "platform/json/json.h"

namespace {

// Calls make with 0 to count - 1 and collects the results; a count of 0 gives an empty list. T is
// named by the caller, since it cannot be deduced.
template <class T, class Make>
std::vector<T> Series(size_t count, Make make) {
    std::vector<T> list;
    for (size_t i = 0; i < count; ++i) list.push_back(make(static_cast<int>(i)));
    return list;
}

void FillMain(CloudParserData& d) {
    d.cash = 3.25e47;
    d.mana = 812;
    d.goldmana = 96;
    // While this is true, a load passes over the gold mana set above.
    d.isFirstCloudSaveAfterGoldManaAdd = false;
    d.winPoint = 14;
    d.losePoint = 9;
    d.drawPoint = 3;
    // One list per kind, as long as the game's own. The flags run 0, 1, 1, 0, 1, 1, so a shift by
    // one place would show.
    for (const auto& kind : CartoonMgr::Instance().isUnlockCartoonArr) {
        d.isUnlockCartoonListArr.push_back({Series<int>(kind.size(), [](int i) { return int(i % 3 != 0); })});
    }
    d.introActive = true;
    d.beggarLevel = 4321;
    d.albaLevelArr = Series<int>(DataAlba::ALBA_MAX_NUM, [](int i) { return 150 + i; });
    for (int size : DataWealth::WEALTH_MAX_NUM) {
        d.wealthListArr.push_back({Series<int>(size, [](int i) { return i % 3; }),
                                   Series<double>(size, [](int i) { return 1.5e20 * (i + 1); })});
    }
    // The states run 1, 2, 0 and repeat, so state 1 falls on 0, 3, 6 and so on. The investment
    // levels below are given at just those places, as 1, 4, 2: a company in state 2 would lose its
    // level on load.
    d.companyArr = Series<int>(DataCompany::WEALTH_COMPANY_MAX_NUM, [](int i) { return (i + 1) % 3; });
    d.companyCostArr = Series<double>(DataCompany::WEALTH_COMPANY_MAX_NUM, [](int i) { return 2.5e30 + i; });
    d.investLevelArr =
        Series<int>(DataCompany::WEALTH_COMPANY_MAX_NUM, [](int i) { return i % 3 == 0 ? 1 + i % 5 : 0; });
    d.countryArr = Series<int>(DataCountry::COUNTRY_MAX_NUM, [](int i) { return i % 2; });
    d.countryTotalTax = 7.5e33;
}

void FillTown(CloudParserData& d) {
    d.townTotalDay = 88;
    d.townCurrentDay = 4;
    d.townCurrentTime = 19;
    d.cafeRepeatNum = 6;
    d.martialGymAttendNum = 40;
    d.martialBelt = 3;
    d.isMenuDoneArr = Series<int>(TOWN_MENU_COUNT, [](int i) { return i % 2; });
    // 10 to start with, 94 from the items and 135 from the donations.
    d.extraPoint = 39;
    // The three buffs take 100 + 60 + 40 = 200 of the 239 points that the sum above comes to,
    // which leaves the 39 in extraPoint. A change to one of these numbers has to be balanced in
    // the others.
    d.tabBuffPoint = 100;
    d.secondsBuffPoint = 60;
    d.rewardBuffPoint = 40;
    d.beggarItemArr = Series<int>(DataHouse::BEGGAR_ITEM_MAX, [](int i) { return i % 4; });
    d.isWallArr = Series<int>(DataHouse::WALL_MAX, [](int i) { return i % 3; });
    d.isSoldOut = true;
    d.donateArr = Series<int>(DataDonate::DONATE_MAX_NUM, [](int i) { return int(i < 6); });
    d.buyFood = true;
    d.donateFreeLevel = 12;
    // The same 135 that the sum for extraPoint counts as donations.
    d.donatePoint = 135;
    d.totalDeposit = 4.4e25;
    d.interestRate = 1.1e22;
    d.bankArr = {1, 0, 1, 1, 0};
    d.enterBankCount = 31;
    d.leagueOverwatchLegendBestScore = 9870;
    d.findCoinBestScore = 55;
    d.findCostBestTime = 41;
    d.matchGameBestTime = 23;
    d.startSleepTime = "2026/03/01 22:10:00";
}

void FillProgress(CloudParserData& d) {
    d.skillLevel = {12, 7};
    d.skillStartCoolTime = {"2026/03/01 08:00:00", "2026/03/01 09:30:00"};
    d.questLevel = Series<int>(DataQuest::QUEST_COUNT, [](int i) { return 1 + i % 2; });
    d.parkGameBestScore = 1234.5f;
    d.cashPerTabLevel = 17;
    d.cashPerSecondsLevel = 21;
    d.attendanceRecordImpossible = true;
    d.attendanceDay = 3;
    d.saveTime = "2026/03/01 07:00:00";
    d.moreGames = {1, 0, 1, 1, 0, 0, 1};
    // With autotouch owned, the ad's auto-touch time has no use, and the travel test expects that
    // key to be as in a new game.
    d.attendence = d.autotouch = d.townvip = d.noads = true;
    d.adRandomManaCooltime = 300;
    // Each slot has its own value, so swapped slots would be noticed. All lie below the 600 at
    // which a wait starts.
    d.noadsCooltimes = {100, 200, 300, 400, 500};
    d.stateArr = Series<int>(DataMall::clothLength, [](int i) { return int(i % 3 != 2); });
    d.selectClothID = 3;
    d.plantOpenArr = {1, 1, 1, 0};
    d.plantCurrentTimeArr = {3, 7, 1, 0};
    d.firstInFarm = true;
}

void FillCollections(CloudParserData& d) {
    d.adAutoTouchTime = 420;
    d.goldBuffTime = 1800;
    d.goldBuffAdCnt = 4;
    d.goldBuffPrevTime = "2026/03/01 12:00:00";
    // A load cuts these at 100, so the highest stays just below.
    d.dollArr = {12, 30, 45, 60, 99};
    d.FishesCount = Series<int>(DataFish::FishesCount, [](int i) { return 31 + 7 * i; });
    d.MadeFoodCount = 8;
    // Every skin bought, so that the snapshot says so too.
    d.d_CheckItBuyDance1 = d.d_CheckItBuyDance2 = std::vector<bool>(DataAlbaDance::ALBADANCE_COUNT, true);
    // The values run 2, 0, 1, 2, 1, 0 and repeat: 2 at multiples of three, otherwise 1 at even
    // places and 0 at odd ones.
    d.d_CheckItUsedDance =
        Series<int>(DataAlbaDance::ALBADANCE_COUNT, [](int i) { return i % 3 == 0 ? 2 : int(i % 2 == 0); });
    d.d_TotalPlay = 50;
    d.d_MultiWin = 30;
    d.d_MultiLose = 20;
    d.d_SingleBestScore = 777;
    d.d_CheckAlbaGroupDanceBought = d.d_CheckAlbaGroupDanceApply = true;
    d.CarStateArr = {1, 0, 1, 1, 0};
    d.ParkingScore = 640;
    // The month comes first here and in DrivingRemainTime, while the other dates begin with the
    // year.
    d.ParkingRemainTime = "03/01/2026 10:00:00";
    d.LocationStateArr = Series<int>(DataLocation::LOCATION_NUM, [](int i) { return int(i < 6); });
    d.LocationScore = Series<int>(DataLocation::LOCATION_NUM, [](int i) { return 100 * i + 5; });
    d.DrivingRemainTime = "03/01/2026 11:00:00";
}

}  // namespace

// The cartoon and wealth lists are appended to, so they rely on starting empty and on each
// function running once.
CloudParserData LateGame() {
    CloudParserData d;
    FillMain(d);
    FillTown(d);
    FillProgress(d);
    FillCollections(d);
    return d;
}

// Walks the keys of the left text only, so one found solely in the right text goes unreported.
// Both texts have to be valid JSON, as the parse results are used unchecked.
std::vector<std::string> DifferingKeys(const std::string& left, const std::string& right) {
    const Json a = *Json::Parse(left);
    const Json b = *Json::Parse(right);
    std::vector<std::string> keys;
    for (const auto& [key, value] : a.Members()) {
        // Comparing the written form treats a nested list as one value: a single changed entry
        // reports the whole key.
        if (value.Write() != b[key].Write()) keys.push_back(key);
    }
    return keys;
}

/*
 * Turns the live progress into one snapshot text, and writes such a text back over the live
 * progress. The `Build` functions copy the records into a `CloudParserData`; loading reads the
 * text into the same type and hands it to the `Apply` functions, then saves and restarts. A value
 * that is to survive the trip needs a line on both sides. Lists are matched by position alone, and
 * a snapshot's list may be shorter or longer than the live one. Both directions work on the
 * records in `DataMgr`, which must exist by then.
 */
#include "services/cloud/cloud_parser.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "collections/market/country.h"
#include "collections/market/wealth.h"
#include "collections/market/wealth_company.h"
#include "collections/quests/quest.h"
#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/beggar/beggar.h"
#include "platform/base/log.h"
#include "platform/clock/clock.h"
#include "services/clock/server_timer.h"
#include "services/cloud/cloud_parser_data.h"
#include "services/promo/more_games.h"

namespace {

/// Snapshots of earlier versions kept the company cards in the wealth kind from here on.
constexpr int OLD_COMPANY_CARTOON_START = 60;

// The element type comes from `decltype`, which does not evaluate `live[0]`, so an empty container
// gives an empty list. `decay_t` makes the list hold plain values even where `get` returns a
// reference.
template <class Live, class Get>
auto Collect(const Live& live, Get get) {
    std::vector<std::decay_t<decltype(get(live[0]))>> list;
    for (const auto& each : live) list.push_back(get(each));
    return list;
}

// Stores each flag as 1 or 0; the loading side takes 1 alone as true.
template <class Live>
std::vector<int> Flags(const Live& live) {
    return Collect(live, [](bool flag) { return int(flag); });
}

/// Sets the live entries that the snapshot's list has, and leaves the others.
template <class T, class Live, class Set>
void ByIndex(const std::vector<T>& list, Live& live, Set set) {
    // A list of 3 for 5 live entries sets entries 0 to 2 and leaves 3 and 4; a list of 7 sets all
    // 5 and its last two are ignored. The index goes along so that `set` can reach parallel lists.
    for (size_t i = 0; i < std::min(list.size(), std::size(live)); ++i) set(live[i], list[i], i);
}

template <class T, class Live>
void CopyByIndex(const std::vector<T>& list, Live& live) {
    ByIndex(list, live, [](auto& entry, const T& value, size_t) { entry = value; });
}

/// The entry at `i`, where the list has one.
template <class T>
const T* At(const std::vector<T>& list, size_t i) {
    // Null tells a missing value from a stored 0. The pointer holds only while the list is
    // unchanged.
    return i < list.size() ? &list[i] : nullptr;
}

// An absent text and one that is no date both give the fallback.
DateTime DateOr(const std::optional<std::string>& text, DateTime fallback) {
    return text ? ParseDate(*text).value_or(fallback) : fallback;
}

// Copies currencies, points, unlocked cartoons, levels and assets. Each list keeps the order of
// its live array, since loading finds entries by position.
void BuildMain(CloudParserData& d) {
    const DataMgr& data = DataMgr::Instance();
    const DataMain& main = data.main;
    d.cash = data.cash;
    d.mana = data.mana;
    d.goldmana = data.goldmana;
    // Tells the load to use the stored `goldmana` and not the fixed amount in `ApplyMain`.
    d.isFirstCloudSaveAfterGoldManaAdd = false;
    d.winPoint = main.winPoint;
    d.losePoint = main.losePoint;
    d.drawPoint = main.drawPoint;
    for (const auto& kind : CartoonMgr::Instance().isUnlockCartoonArr)
        d.isUnlockCartoonListArr.push_back({Flags(kind)});
    d.introActive = main.introActive;
    d.beggarLevel = main.dataBeggar.beggar->level;
    d.albaLevelArr = Collect(main.dataAlba.albaArr, [](const Alba* alba) { return alba->level; });
    for (const auto& kind : main.dataWealth.wealthArr) {
        // Each kind gets two lists of equal length, so the state and the cost at one index belong
        // to the same item.
        d.wealthListArr.push_back({Collect(kind, [](const Wealth* item) { return item->state; }),
                                   Collect(kind, [](const Wealth* item) { return item->currentCost; })});
    }
    const auto& companies = main.dataCompany.wealthCompanyArr;
    // States, costs and invest levels are separate lists that share one index per company.
    d.companyArr = Collect(companies, [](const WealthCompany* company) { return company->state; });
    d.companyCostArr = Collect(companies, [](const WealthCompany* company) { return company->currentCost; });
    d.investLevelArr.assign(main.dataCompany.investLevelArr.begin(), main.dataCompany.investLevelArr.end());
    d.countryArr = Collect(main.dataCountry.countryArr, [](const Country* country) { return country->state; });
    d.countryTotalTax = main.dataCountry.totalTax;
}

// Copies the town's calendar, house, donations, bank and cafe scores. Menu and bank flags become 1
// or 0, and the sleep start becomes date text that `ApplyTown` parses.
void BuildTown(CloudParserData& d) {
    const DataTown& town = DataMgr::Instance().town;
    d.townTotalDay = town.townTotalDay;
    d.townCurrentDay = town.townCurrentDay;
    d.townCurrentTime = town.townCurrentTime;
    d.cafeRepeatNum = town.cafeRepeatNum;
    d.martialGymAttendNum = town.martialGymAttendNum;
    d.martialBelt = town.martialBelt;
    d.isMenuDoneArr = Flags(town.isMenuDoneArr);
    const DataHouse& house = town.dataHouse;
    d.extraPoint = house.extraPoint;
    d.tabBuffPoint = house.tabBuffPoint;
    d.secondsBuffPoint = house.secondsBuffPoint;
    d.rewardBuffPoint = house.rewardBuffPoint;
    d.beggarItemArr.assign(house.beggarItemCount.begin(), house.beggarItemCount.end());
    d.isWallArr.assign(house.isWallArr.begin(), house.isWallArr.end());
    d.isSoldOut = town.dataTodayLottery.isSoldOut;
    d.donateArr.assign(town.dataDonate.donateLevel.begin(), town.dataDonate.donateLevel.end());
    d.buyFood = town.dataDonate.buyFood;
    d.donateFreeLevel = town.dataDonate.freeLevel;
    d.donatePoint = town.dataDonate.point;
    d.totalDeposit = town.dataBank.totalDeposit;
    d.interestRate = town.dataBank.interestRate;
    d.bankArr = Flags(town.dataBank.bankButton);
    d.enterBankCount = town.dataBank.enterBankCount;
    const DataPcCafe& cafe = town.dataPcCafe;
    d.leagueOverwatchLegendBestScore = cafe.leagueOverwatchLegendBestScore;
    d.findCoinBestScore = cafe.findCoinBestScore;
    d.findCostBestTime = cafe.findCostBestTime;
    d.matchGameBestTime = cafe.matchGameBestTime;
    d.startSleepTime = DateText(town.dataSleep.startSleepTime);
}

void BuildProgress(CloudParserData& d) {
    const DataMgr& data = DataMgr::Instance();
    const DataMain& main = data.main;
    const DataTown& town = data.town;
    d.skillLevel.assign(main.dataBeggar.skillLevel.begin(), main.dataBeggar.skillLevel.end());
    // Start times lie at the same index as the levels above, and `ApplyProgress` sets the two
    // together.
    d.skillStartCoolTime = Collect(main.dataBeggar.skillStartCoolTime, DateText);
    d.questLevel = Collect(data.option.dataQuest.questArr, [](const Quest* quest) { return quest->currentLevel; });
    d.parkGameBestScore = town.parkGameBestScore;
    d.cashPerTabLevel = main.dataCanPower.cashPerTabLevel;
    d.cashPerSecondsLevel = main.dataCanPower.cashPerSecondsLevel;
    const DataAttendance& attendance = data.option.dataAttendance;
    d.attendanceRecordImpossible = attendance.attendanceRecordImpossible;
    d.attendanceDay = attendance.attendanceDay;
    d.saveTime = DateText(attendance.saveTime);
    // These marks are stored integers under keys of their own, not part of a record, so they are
    // read from storage one by one.
    for (int i = 0; i < MoreGamesPopup::MARKS; ++i) d.moreGames.push_back(BaseData::LoadInt(GameButton::MarkKey(i), 0));
    const DataItem& item = main.dataItem;
    d.attendence = item.attendence;
    d.autotouch = item.autotouch;
    d.townvip = item.townvip;
    d.noads = item.noads;
    d.adRandomManaCooltime = item.adRandomManaCooltime;
    d.noadsCooltimes.assign(item.noadsCooltimes.begin(), item.noadsCooltimes.end());
    d.stateArr.assign(town.dataMall.clothState.begin(), town.dataMall.clothState.end());
    d.selectClothID = town.dataMall.selectedId;
    // The state and the time of a plot are split into two lists here and joined again by index on
    // loading.
    d.plantOpenArr = Collect(town.dataFarm.plantsArr, [](const auto& plot) { return plot.openState; });
    d.plantCurrentTimeArr = Collect(town.dataFarm.plantsArr, [](const auto& plot) { return plot.currentTime; });
    d.firstInFarm = town.firstInFarm;
}

void BuildBuffsAndCollections(CloudParserData& d) {
    const DataMgr& data = DataMgr::Instance();
    const DataMain& main = data.main;
    d.adAutoTouchTime = main.adAutoTouchTime;
    d.goldBuffTime = main.goldBuffTime;
    d.goldBuffAdCnt = main.goldBuffAdCnt;
    d.goldBuffPrevTime = DateText(main.goldBuffPrevTime);
    d.isAutoTouchOn = main.isAutoTouchOn;
    d.startTime = DateText(main.startTime);
    d.dollArr.assign(main.dataDoll.dollArr.begin(), main.dataDoll.dollArr.end());
    // The position in the list is the fish kind, which is how loading finds it again.
    for (int kind = 0; kind < DataFish::FishesCount; ++kind)
        d.FishesCount.push_back(data.m_DataFish.GetFishCount(kind));
    d.MadeFoodCount = data.m_DataFish.c_MadeFood;
    const DataAlbaDance& dance = main.dataAlbaDance;
    d.d_CheckItBuyDance1.assign(dance.CheckItBuyDance1.begin(), dance.CheckItBuyDance1.end());
    d.d_CheckItBuyDance2.assign(dance.CheckItBuyDance2.begin(), dance.CheckItBuyDance2.end());
    d.d_CheckItUsedDance.assign(dance.CheckItUsedDance.begin(), dance.CheckItUsedDance.end());
    // True when every entry of both lists is set; one missing dance makes it false.
    d.isBuyAllDance = std::ranges::all_of(dance.CheckItBuyDance1, std::identity{}) &&
                      std::ranges::all_of(dance.CheckItBuyDance2, std::identity{});
    d.CarStateArr.assign(data.town.dataCar.carState.begin(), data.town.dataCar.carState.end());
}

/// What the build copies after its save.
void BuildMiniGames(CloudParserData& d) {
    const DataMgr& data = DataMgr::Instance();
    d.d_TotalPlay = data.Ssah.MultiTotalRecord;
    d.d_MultiWin = data.Ssah.MultiWin;
    d.d_MultiLose = data.Ssah.MultiLose;
    d.d_SingleBestScore = data.Ssah.SingleBestScore;
    d.d_CheckAlbaGroupDanceBought = data.main.dataAlbaDance.CheckItBuyGroupDance;
    d.d_CheckAlbaGroupDanceApply = data.main.dataAlbaDance.CheckItApplyGroupDance;
    d.ParkingScore = data.town.datagameCar.Bestscore;
    d.ParkingRemainTime = data.town.datagameCar.ParkingRemainTime;
    d.lastPlayTime = GeneralDateText(Clock::LocalNow());
    d.LocationStateArr.assign(data.town.dataLocation.states.begin(), data.town.dataLocation.states.end());
    d.LocationScore.assign(data.town.dataLocation.bestScores.begin(), data.town.dataLocation.bestScores.end());
    d.DrivingRemainTime = data.town.dataLocation.DrivingRemainTime;
}

// Sets the unlock flags kind by kind, then moves the company cards of an older snapshot out of its
// wealth list.
void ApplyCartoons(const CloudParserData& d) {
    auto& live = CartoonMgr::Instance().isUnlockCartoonArr;
    constexpr int WEALTH = static_cast<int>(eCARTOON::wealth);
    ByIndex(d.isUnlockCartoonListArr, live, [](auto& flags, const IsUnlockCartoonList& kind, size_t index) {
        ByIndex(kind.isUnlockCartoonArr, flags, [index](auto flag, int value, size_t i) {
            // In the wealth kind, entries from 60 on are left alone, because in an older snapshot
            // they stand for company cards.
            if (index != WEALTH || i < OLD_COMPANY_CARTOON_START) flag = value == 1;
        });
    });
    // A snapshot with at least as many kinds as the live game has its own company list, which the
    // loop above has applied. One too short to hold the wealth kind has nothing to move.
    if (d.isUnlockCartoonListArr.size() >= live.size() || d.isUnlockCartoonListArr.size() <= WEALTH) return;
    const auto& oldWealth = d.isUnlockCartoonListArr[WEALTH].isUnlockCartoonArr;
    auto& company = live[static_cast<int>(eCARTOON::company)];
    for (size_t i = 0; i < company.size(); ++i) {
        // Old wealth entry 60 becomes company card 0, entry 61 card 1, and so on. Cards past the
        // end of the old list keep their live flag.
        if (const int* value = At(oldWealth, OLD_COMPANY_CARTOON_START + i)) company[i] = *value == 1;
    }
}

// Restores wealth items, companies and countries. A cost is taken over for owned entries alone;
// the others keep their live cost.
void ApplyAssets(const CloudParserData& d) {
    DataMain& main = DataMgr::Instance().main;
    ByIndex(d.wealthListArr, main.dataWealth.wealthArr, [](auto& items, const WealthList& kind, size_t) {
        ByIndex(kind.wealthArr, items, [&kind](Wealth* item, int state, size_t i) {
            // A sold row stays sold: as never bought, the sold real estate that opened the can power would lock it
            // again and announce it anew when bought back.
            item->state = state == Asset::OWNED || state == Asset::SOLD ? state : Asset::NOT_BOUGHT;
            const double* cost = At(kind.wealthCostArr, i);
            // Where the cost list is shorter than the state list, the remaining items keep their
            // live cost.
            if (state == Asset::OWNED && cost) item->currentCost = *cost;
        });
    });
    auto& invest = main.dataCompany.investLevelArr;
    ByIndex(d.companyArr, main.dataCompany.wealthCompanyArr, [&](WealthCompany* company, int state, size_t i) {
        company->state = state;
        // Cleared first, so a company that is not owned, or has no stored level, ends at 0 and not
        // at its live level. The invest array therefore needs an entry for each company.
        invest[i] = 0;
        if (state != Asset::OWNED) return;
        if (const double* cost = At(d.companyCostArr, i)) company->currentCost = *cost;
        if (const int* level = At(d.investLevelArr, i)) invest[i] = *level;
    });
    ByIndex(d.countryArr, main.dataCountry.countryArr,
            [](Country* country, int state, size_t) { country->state = state; });
    main.dataCountry.totalTax = d.countryTotalTax;
}

// Changes the beggar and alba objects in place through the records' pointers, so they must exist
// before a load.
void ApplyMain(const CloudParserData& d) {
    DataMgr& data = DataMgr::Instance();
    DataMain& main = data.main;
    data.cash = d.cash;
    data.mana = d.mana;
    main.winPoint = d.winPoint;
    main.losePoint = d.losePoint;
    main.drawPoint = d.drawPoint;
    // With the flag set the stored amount is ignored: a snapshot with 0 still gives 5. `BuildMain`
    // writes the flag as false, so its snapshots give back what they stored.
    data.goldmana = d.isFirstCloudSaveAfterGoldManaAdd ? 5 : d.goldmana;
    ApplyCartoons(d);
    main.introActive = d.introActive;
    main.dataBeggar.beggar->level = d.beggarLevel;
    ByIndex(d.albaLevelArr, main.dataAlba.albaArr, [](Alba* alba, int level, size_t) { alba->level = level; });
    ApplyAssets(d);
}

// Single values are overwritten outright, but lists are copied by position, so a short list leaves
// the later live entries as they are.
void ApplyTown(const CloudParserData& d) {
    DataTown& town = DataMgr::Instance().town;
    town.townTotalDay = d.townTotalDay;
    town.townCurrentDay = d.townCurrentDay;
    town.townCurrentTime = d.townCurrentTime;
    town.cafeRepeatNum = d.cafeRepeatNum;
    town.martialGymAttendNum = d.martialGymAttendNum;
    town.martialBelt = d.martialBelt;
    Log::Info("MenuDoneArr Len : " + std::to_string(d.isMenuDoneArr.size()));
    // Any value but 1 reads as false, so a stored 2 would clear the mark.
    ByIndex(d.isMenuDoneArr, town.isMenuDoneArr, [](bool& mark, int value, size_t) { mark = value == 1; });
    DataHouse& house = town.dataHouse;
    house.extraPoint = d.extraPoint;
    house.tabBuffPoint = d.tabBuffPoint;
    house.secondsBuffPoint = d.secondsBuffPoint;
    house.rewardBuffPoint = d.rewardBuffPoint;
    CopyByIndex(d.beggarItemArr, house.beggarItemCount);
    CopyByIndex(d.isWallArr, house.isWallArr);
    town.dataTodayLottery.isSoldOut = d.isSoldOut;
    CopyByIndex(d.donateArr, town.dataDonate.donateLevel);
    town.dataDonate.buyFood = d.buyFood;
    town.dataDonate.freeLevel = d.donateFreeLevel;
    town.dataDonate.point = d.donatePoint;
    town.dataBank.totalDeposit = d.totalDeposit;
    town.dataBank.interestRate = d.interestRate;
    town.dataBank.enterBankCount = d.enterBankCount;
    ByIndex(d.bankArr, town.dataBank.bankButton, [](bool& bought, int value, size_t) { bought = value == 1; });
    DataPcCafe& cafe = town.dataPcCafe;
    cafe.leagueOverwatchLegendBestScore = d.leagueOverwatchLegendBestScore;
    cafe.findCoinBestScore = d.findCoinBestScore;
    cafe.findCostBestTime = d.findCostBestTime;
    cafe.matchGameBestTime = d.matchGameBestTime;
    town.dataSleep.startSleepTime = DateOr(d.startSleepTime, Clock::SteadyNow());
}

void ApplyMoreGames(const std::vector<int>& marks) {
    for (int i = 0; i < MoreGamesPopup::MARKS; ++i) {
        // An empty list sets every mark to 0. A list of 2 values rewrites marks 0 and 1 and leaves
        // the others. Testing `empty` again keeps `marks[i]` from reading an empty list.
        if (marks.empty() || At(marks, i)) BaseData::SaveInt(GameButton::MarkKey(i), marks.empty() ? 0 : marks[i]);
    }
}

/// An empty list sets every entry to its first value; another sets those it has.
template <class T, class Live>
void CopyOrClear(const std::vector<T>& list, Live& live) {
    if (list.empty()) {
        // `T{}` is 0 for numbers and false for flags.
        std::ranges::fill(live, T{});
    } else {
        CopyByIndex(list, live);
    }
}

// Restores skills, quests, attendance, power levels, clothes and farm plots. It asks the server
// clock for its last answer, so `ServerTimer` must exist even when the snapshot has a save time of
// its own.
void ApplyProgress(const CloudParserData& d) {
    DataMgr& data = DataMgr::Instance();
    DataBeggar& beggar = data.main.dataBeggar;
    ByIndex(d.skillLevel, beggar.skillLevel, [&](int& level, int value, size_t i) {
        level = value;
        if (const std::string* start = At(d.skillStartCoolTime, i)) beggar.skillStartCoolTime[i] = *ParseDate(*start);
    });
    ByIndex(d.questLevel, data.option.dataQuest.questArr,
            [](Quest* quest, int level, size_t) { quest->currentLevel = level; });
    data.town.parkGameBestScore = d.parkGameBestScore;
    DataAttendance& attendance = data.option.dataAttendance;
    attendance.attendanceRecordImpossible = d.attendanceRecordImpossible;
    attendance.attendanceDay = d.attendanceDay;
    ApplyMoreGames(d.moreGames);
    const DateTime serverTime = ServerTimer::Instance().currentTime;
    attendance.saveTime = d.saveTime.empty() ? serverTime : *ParseDate(d.saveTime);
    data.main.dataCanPower.cashPerTabLevel = d.cashPerTabLevel;
    data.main.dataCanPower.cashPerSecondsLevel = d.cashPerSecondsLevel;
    // An empty list clears the clothes, so those of the replaced progress do not stay behind.
    CopyOrClear(d.stateArr, data.town.dataMall.clothState);
    data.town.dataMall.selectedId = d.selectClothID;
    auto& plots = data.town.dataFarm.plantsArr;
    if (d.plantOpenArr.empty()) {
        // With no plots in the snapshot, state and time go back to 0 everywhere, and the copy
        // below then has nothing to do.
        for (DataFarm::Plants& plot : plots) plot.openState = plot.currentTime = 0;
    }
    ByIndex(d.plantOpenArr, plots, [&](DataFarm::Plants& plot, int open, size_t i) {
        plot.openState = open;
        // A plot whose time is missing from the snapshot keeps its live time, though its state is
        // replaced.
        if (const int* time = At(d.plantCurrentTimeArr, i)) plot.currentTime = *time;
    });
}

void ApplyItemsAndBuffs(const CloudParserData& d) {
    DataMgr& data = DataMgr::Instance();
    DataItem& item = data.main.dataItem;
    item.attendence = d.attendence;
    item.autotouch = d.autotouch;
    item.townvip = d.townvip;
    item.noads = d.noads;
    item.adRandomManaCooltime = d.adRandomManaCooltime;
    // Waits are matched by slot position, so a slot that the snapshot lacks keeps its live wait.
    CopyByIndex(d.noadsCooltimes, item.noadsCooltimes);
    DataMain& main = data.main;
    main.adAutoTouchTime = d.adAutoTouchTime;
    main.goldBuffTime = d.goldBuffTime;
    main.goldBuffAdCnt = d.goldBuffAdCnt;
    // `ServerTimer` compares this date with its own to decide whether the day's ads are given
    // back. Without a readable date the last known time stands in, so that day counts as already
    // begun and the stored ad count is kept.
    main.goldBuffPrevTime = DateOr(d.goldBuffPrevTime, ServerTimer::Instance().currentTime);
    data.town.firstInFarm = d.firstInFarm;
    CopyByIndex(d.dollArr, main.dataDoll.dollArr);
    for (size_t kind = 0; kind < d.FishesCount.size(); ++kind)
        data.m_DataFish.SetFishCount(int(kind), d.FishesCount[kind]);
    data.m_DataFish.c_MadeFood = d.MadeFoodCount;
}

void ApplyDancesAndMiniGames(const CloudParserData& d) {
    DataMgr& data = DataMgr::Instance();
    DataAlbaDance& dance = data.main.dataAlbaDance;
    // The first list drives the loop, so the other two are copied only at positions it has. With
    // 4, 2 and 3 values, positions 0 to 3 get the first flag, 0 and 1 the second, and 0 to 2 the
    // used value; the rest stay as they are.
    ByIndex(d.d_CheckItBuyDance1, dance.CheckItBuyDance1, [&](bool& first, bool bought, size_t i) {
        first = bought;
        if (i < d.d_CheckItBuyDance2.size()) dance.CheckItBuyDance2[i] = d.d_CheckItBuyDance2[i];
        if (const int* used = At(d.d_CheckItUsedDance, i)) dance.CheckItUsedDance[i] = *used;
    });
    data.Ssah.MultiTotalRecord = d.d_TotalPlay;
    data.Ssah.MultiWin = d.d_MultiWin;
    data.Ssah.MultiLose = d.d_MultiLose;
    data.Ssah.SingleBestScore = d.d_SingleBestScore;
    dance.CheckItBuyGroupDance = d.d_CheckAlbaGroupDanceBought;
    dance.CheckItApplyGroupDance = d.d_CheckAlbaGroupDanceApply;
    // For cars and locations an empty list clears the live entries, while the dance lists above
    // leave them as they are.
    CopyOrClear(d.CarStateArr, data.town.dataCar.carState);
    data.town.datagameCar.LastScoreSave(d.ParkingScore);
    data.town.datagameCar.SaveRemainTime(d.ParkingRemainTime);
    CopyOrClear(d.LocationStateArr, data.town.dataLocation.states);
    CopyOrClear(d.LocationScore, data.town.dataLocation.bestScores);
    data.town.dataLocation.SaveRemainTime(d.DrivingRemainTime);
}

}  // namespace

// Builds the snapshot from the records in memory and saves the game on the way. `Cloud` calls it
// before the slot is opened, so that save happens even when the upload then fails.
std::string CloudParser::SetCloudeParseData() {
    CloudParserData data;
    BuildMain(data);
    BuildTown(data);
    BuildProgress(data);
    BuildBuffsAndCollections(data);
    // Whatever this save changes in the records can reach the snapshot through `BuildMiniGames`
    // alone, so moving the call may change what is written.
    DataMgr::Instance().Save();
    BuildMiniGames(data);
    return data.ToText();
}

// False means that the text could not be read; since reading comes before the first write, the
// live progress is then untouched. On success that progress is replaced and the game restarts, so
// a caller has nothing left to finish.
bool CloudParser::GetCloudeParseData(std::string_view text) {
    const std::optional<CloudParserData> data = CloudParserData::Read(text);
    if (!data) return false;
    ApplyMain(*data);
    ApplyTown(*data);
    ApplyProgress(*data);
    ApplyItemsAndBuffs(*data);
    ApplyDancesAndMiniGames(*data);
    // Comes last because it saves the records as they stand: any earlier, it would keep a mix of
    // the old progress and the snapshot.
    DataMgr::Instance().SaveAndRestart();
    return true;
}

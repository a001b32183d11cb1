#include "core/records/data_town_buildings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"

namespace {

/// The free gift's growth from one level to the next, in single precision as the hall has always reckoned it.
constexpr double FREE_COST_GROWTH = 1.03f;
constexpr double INTEREST_PER_SECOND = 0.000001;

/// The growth at a level, reckoned in single precision; past that precision's range, where the price would turn
/// infinite and no amount could pay it again, in double instead.
double FreeGrowth(int level) {
    const double growth = std::pow(FREE_COST_GROWTH, level);
    return growth <= std::numeric_limits<float>::max() ? static_cast<float>(growth) : growth;
}

/// By level, up to the first past single precision: what the free gifts below it cost, each at its own rounded price.
/// Worked out once, as a sum of rounded prices has no closed form.
const std::vector<double>& SinglePrecisionFreeTotals() {
    static const std::vector<double> totals = [] {
        std::vector<double> sums{0};
        for (int level = 0; FreeGrowth(level) <= std::numeric_limits<float>::max(); ++level) {
            sums.push_back(sums.back() + FreeGrowth(level) * DataDonate::FREE_BASE_COST);
        }
        return sums;
    }();
    return totals;
}

/// Far past any price that could be paid, but finite, so that every sum made with it stays a number.
double Finite(double cost) {
    return std::min(cost, std::numeric_limits<double>::max());
}

/// A millionth of the deposit, reckoned in single precision as the bank always has, so that 10^19 earns
/// 9,999,999,827,968; a deposit past that precision's range is reckoned in double instead of overflowing.
double InterestOf(double deposit) {
    if (std::abs(deposit) > std::numeric_limits<float>::max()) return deposit * INTEREST_PER_SECOND;
    return static_cast<float>(deposit) * static_cast<float>(INTEREST_PER_SECOND);
}

}  // namespace

void DataDonate::Save() {
    SaveBool("buyFood", buyFood);
    for (int i = 0; i < DONATE_MAX_NUM; ++i) SaveInt(Indexed("donateLevel", i), donateLevel[i]);
    SaveInt("donatePoint", point);
    SaveInt("freeLevel", freeLevel);
}

void DataDonate::Load() {
    buyFood = LoadBool("buyFood", false);
    for (int i = 0; i < DONATE_MAX_NUM; ++i) donateLevel[i] = LoadInt(Indexed("donateLevel", i), 0, {0, 1});
    point = LoadInt("donatePoint", 0, {0, MOST_POINTS});
    freeLevel = LoadInt("freeLevel", 0, {0, MOST_FREE_LEVEL});
    CalculateFree();
}

void DataDonate::CalculateFree() {
    freeCost = Finite(FreeGrowth(freeLevel) * FREE_BASE_COST);
}

// Past single precision's range the prices grow as a geometric series, summed at once however many gifts a save holds.
double DataDonate::GetTotalFree() const {
    const std::vector<double>& totals = SinglePrecisionFreeTotals();
    // A snapshot being applied may hold a level below zero until the restart bounds it.
    const int gifts = std::max(freeLevel, 0);
    const int first = static_cast<int>(totals.size()) - 1;
    if (gifts <= first) return totals[gifts];
    const double later =
        FreeGrowth(first) * FREE_BASE_COST * (std::pow(FREE_COST_GROWTH, gifts - first) - 1) / (FREE_COST_GROWTH - 1);
    return Finite(totals.back() + later);
}

double DataDonate::GetTotalDonate() const {
    double total = GetTotalFree();
    for (int i = 0; i < DONATE_MAX_NUM; ++i) total += donateLevel[i] * DONATE_COSTS[i];
    return total;
}

void DataHouse::Save() {
    SaveInt("extraPoint", extraPoint);
    SaveInt("tabBuffPoint", tabBuffPoint);
    SaveInt("secondsBuffPoint", secondsBuffPoint);
    SaveInt("rewardBuffPoint", rewardBuffPoint);
    for (int i = 0; i < BEGGAR_ITEM_MAX; ++i) SaveInt(Indexed("beggarItemCount", i), beggarItemCount[i]);
    for (int i = 0; i < WALL_MAX; ++i) SaveInt(Indexed("isWallArr", i), isWallArr[i]);
}

void DataHouse::Load() {
    extraPoint = LoadInt("extraPoint", START_POINTS, {0, MOST_POINTS});
    tabBuffPoint = LoadInt("tabBuffPoint", 0, {0, MOST_POINTS});
    secondsBuffPoint = LoadInt("secondsBuffPoint", 0, {0, MOST_POINTS});
    rewardBuffPoint = LoadInt("rewardBuffPoint", 0, {0, MOST_POINTS});
    for (int i = 0; i < WALL_MAX; ++i) isWallArr[i] = LoadInt(Indexed("isWallArr", i), 0, {0, 2});
}

int DataHouse::GetTotalItemPointCount() const {
    return std::accumulate(beggarItemCount.begin(), beggarItemCount.end(), 0,
                           [](int sum, int count) { return sum + GetBuffPoint(count); });
}

int DataHouse::GetTotalItemCount() const {
    return std::accumulate(beggarItemCount.begin(), beggarItemCount.end(), 0);
}

void DataHouse::CheckBug() {
    for (int i = 0; i < BEGGAR_ITEM_MAX; ++i) {
        beggarItemCount[i] = LoadInt(Indexed("beggarItemCount", i), 0, {0, MAX_ITEM_COUNT});
    }
    const int earned = GetTotalBuffPoint();
    if (extraPoint + tabBuffPoint + secondsBuffPoint + rewardBuffPoint - START_POINTS != earned) {
        tabBuffPoint = secondsBuffPoint = rewardBuffPoint = 0;
        extraPoint = earned + START_POINTS;
    }
    SaveInt("extraPoint", extraPoint);
    SaveInt("tabBuffPoint", tabBuffPoint);
    SaveInt("secondsBuffPoint", secondsBuffPoint);
    SaveInt("rewardBuffPoint", rewardBuffPoint);
}

void DataBank::Save() {
    for (int i = 0; i < BANK_MAX_NUM; ++i) SaveBool(Indexed("bankButton", i), bankButton[i]);
    SaveDouble("totalDeposit", totalDeposit);
    SaveDouble("interestRate", interestRate);
    SaveInt("enterBankCount", enterBankCount);
}

void DataBank::Load() {
    for (int i = 0; i < BANK_MAX_NUM; ++i) bankButton[i] = LoadBool(Indexed("bankButton", i), false);
    totalDeposit = LoadDouble("totalDeposit", 0, MONEY_BOUNDS);
    interestRate = LoadDouble("interestRate", 0, MONEY_BOUNDS);
    enterBankCount = LoadInt("enterBankCount", 0, COUNT_BOUNDS);
}

// In double precision: a deposit beyond single precision's range would otherwise earn an infinite interest.
void DataBank::AddInterestRate() {
    interestRate += RoundToEven(InterestOf(totalDeposit));
}

void DataSleep::Save() {
    SaveDate("startSleepTime", startSleepTime);
    SaveBool("isSleep", isSleep);
}

void DataSleep::Load() {
    startSleepTime = LoadDate("startSleepTime", Clock::SteadyNow());
    isSleep = LoadBool("isSleep", false);
}

void DataMall::Init() {
    Arr.clear();
    for (int i = 0; i < clothLength; ++i) {
        if (clothState[i] == 1) Arr.push_back(i);
    }
}

void DataMall::Save() {
    for (int i = 0; i < clothLength; ++i) SaveInt(Indexed("clothState", i), clothState[i]);
    SaveInt("selectCloth", selectedId);
}

void DataMall::Load() {
    for (int i = 0; i < clothLength; ++i) clothState[i] = LoadInt(Indexed("clothState", i), 0, {0, 1});
    selectedId = LoadInt("selectCloth", -1, {-1, clothLength - 1});
}

void DataFarm::Save() {
    for (int i = 0; i < plantsLength; ++i) {
        SaveInt(Indexed("openPlants", i), plantsArr[i].openState);
        SaveInt(Indexed("currentTime", i), plantsArr[i].currentTime);
        SaveInt(Indexed("PrevTime", i), plantsArr[i].currentTime);
    }
}

void DataFarm::Load() {
    for (int i = 0; i < plantsLength; ++i) {
        Plants& plot = plantsArr[i];
        plot.openState = LoadInt(Indexed("openPlants", i), 0, {0, 1});
        plot.currentTime = LoadInt(Indexed("currentTime", i), 0, {0, FULL_GROWN});
        plot.PrevTime = LoadInt(Indexed("PrevTime", i), plot.currentTime, {0, FULL_GROWN});
    }
}

int DataHouse::GetTotalBuffPoint() const {
    return GetTotalItemPointCount() + DataMgr::Instance().town.dataDonate.point;
}

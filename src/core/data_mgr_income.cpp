/*
 * Works out what a tap, a second and the time away earn. The Set methods total the hired
 * part-timers' income and the buffs into stored fields, which keep their values until those
 * methods run again. The two total-cash getters read fever, the boosts and the gold buff afresh at
 * each call and multiply them in last.
 */
#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"

namespace {

constexpr double MAX_PAID_AWAY_SECONDS = 48 * 3600;
constexpr double AWAY_SHARE_OF_INCOME = 0.05;

// big counts only while boost is on: with boost off the factor is 1, whatever big says.
double BoostMultiplier(bool boost, bool big) {
    return !boost ? 1 : big ? 100 : 10;
}

double SumOverHired(const DataAlba& albas, double Alba::*value) {
    double sum = 0;
    for (const Alba* alba : albas.albaArr) {
        if (alba->IsHired()) sum += alba->*value;
    }
    return sum;
}

}  // namespace

void DataMgr::SetCashPerSeconds() {
    cashPerSeconds = SumOverHired(main.dataAlba, &Alba::currentCashPerSeconds);
}

void DataMgr::SetTotalBuff() {
    SetTotalTabBuff();
    SetTotalSecondsBuff();
}

// The total is a fraction: 5 house points add 0.05, while the companies and the doll add theirs
// unscaled. The first line assigns rather than adds, so a repeated call does not pile up.
void DataMgr::SetTotalTabBuff() {
    tabBuff = SumOverHired(main.dataAlba, &Alba::currentTabBuff);
    tabBuff += town.dataHouse.tabBuffPoint * 0.01;
    tabBuff += main.dataCompany.TabBuff();
    tabBuff += main.dataCanPower.cashPerTabBuff * 0.01;
    tabBuff += main.dataDoll.TabBuff();
}

void DataMgr::SetTotalSecondsBuff() {
    secondsBuff = SumOverHired(main.dataAlba, &Alba::currentSecondsBuff);
    secondsBuff += town.dataHouse.secondsBuffPoint * 0.01;
    secondsBuff += main.dataCompany.SecondsBuff();
    secondsBuff += main.dataCanPower.cashPerSecondsBuff * 0.01;
    secondsBuff += main.dataDoll.SecondsBuff();
}

// The group dance counts once bought, applied or not. Fever without it, during a plain boost,
// gives 1.2 * 10 = 12.
double DataMgr::TabMultiplier() const {
    const SceneMain& screen = SceneMain::Instance();
    const double fever = !screen.fever->isFever ? 1 : main.dataAlbaDance.CheckItBuyGroupDance ? 2 : 1.2;
    return fever * BoostMultiplier(screen.onBoostCashPerTab, screen.onBigBoostCashPerTab);
}

double DataMgr::GetTotalCashPerTab() const {
    return TabMultiplier() * GetCashPerTabNotItem() * GetGoldBuffValue();
}

double DataMgr::GetTotalCashPerSeconds() const {
    const SceneMain& screen = SceneMain::Instance();
    const double multiplier = BoostMultiplier(screen.onBoostCashPerSeconds, screen.onBigBoostCashPerSeconds);
    return multiplier * GetCashPerSecondsNotItem() * GetGoldBuffValue();
}

float DataMgr::GetGoldBuffValue() const {
    if (main.goldBuffTime <= 0) return 1;
    return main.goldBuffAdCnt == DataMain::MAX_GOLD_BUFF_ADS ? 2 : 1.5f;
}

double DataMgr::GetTabBuff() const {
    return RoundToEven(tabBuff * 100);
}

double DataMgr::GetSecondsBuff() const {
    return RoundToEven(secondsBuff * 100);
}

double DataMgr::GetRewardBuff() const {
    // As the away earnings pay it, 50 % a second doll, so that the panel never promises more than is paid.
    return main.dataDoll.RewardPercent() + town.dataHouse.rewardBuffPoint;
}

// Starts from the bare cashPerSeconds, so boosts and the gold buff do not raise it. Ten hours at
// 100 a second with a reward buff of 50 pay 36000 * 100 * 0.05 * 1.5 = 270000. Past 48 hours the
// amount stops growing.
double DataMgr::CashByRemainTime() const {
    const double seconds = std::min(option.remainTimeValue, MAX_PAID_AWAY_SECONDS);
    return seconds * cashPerSeconds * AWAY_SHARE_OF_INCOME * ((GetRewardBuff() + 100) * 0.01);
}

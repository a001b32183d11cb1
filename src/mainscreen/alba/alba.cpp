/*
 * Runs one part-timer: its price, its income per second, its buffs and its place on the stage.
 * Only the level drives the figures, so Init works them out again from the level and the starting
 * table. LevelUp then moves them on one step at a time and passes the new totals to the state
 * manager.
 */
#include "mainscreen/alba/alba.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/data_mgr.h"
#include "mainscreen/stage/character_dialog.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "ui/bottom_bar.h"
#include "ui/ui_mgr.h"

namespace {

constexpr std::array<AlbaData, DataAlba::ALBA_MAX_NUM> ALBA_DATA{{
    {1e4, 10, 0.05, 0.01},
    {5e4, 50, 0.10, 0.02},
    {1e5, 100, 0.15, 0.03},
    {5e5, 500, 0.20, 0.04},
    {1e6, 1'000, 0.25, 0.05},
    {5e6, 2'000, 0.30, 0.06},
    {1e7, 3'000, 0.35, 0.07},
    {5e7, 4'000, 0.40, 0.08},
    {1e8, 5'000, 0.45, 0.09},
    {1e9, 10'000, 0.50, 0.10},
    {2e9, 20'000, 0.55, 0.11},
    {3e9, 30'000, 0.60, 0.12},
    {4e9, 40'000, 0.65, 0.13},
    {5e9, 50'000, 0.70, 0.14},
    {1e10, 100'000, 0.75, 0.15},
    {2e10, 200'000, 0.80, 0.16},
    {3e10, 300'000, 0.85, 0.17},
    {1e11, 1'000'000, 0.90, 0.18},
}};

constexpr int FIRST_BUFF_LEVEL = 20;
constexpr int LEVELS_PER_BUFF_STEP = 5;

}  // namespace

Alba::Alba(int number) : Actor({{-300, -120}, {300, 280}}), _albaNum(number), start(ALBA_DATA[number]) {}

void Alba::Init() {
    currentCost = start.startCost;
    // Replays each rise, as every price builds on the rounded one before it. From 10,000, level 1
    // gives 10,150 and level 2 multiplies that by 1.015 squared, about 10,457. At level 0 or
    // LOCKED the loop does not run and the starting price stands.
    for (int each = 1; each <= level; ++each) CalculateCurrentCost(each);
    // The very middle of the stage is the record's default: no place was ever stored.
    const bool placed = IsHired() && currentPosition != Vec2{};
    TakePlace();
    if (!placed) ResetPosition();
    CalculateCurrentCashPerSeconds();
    if (!IsHired()) return;
    CartoonMgr::Instance().Unlock(eCARTOON::alba, _albaNum);
    Hide(isHide);
}

void Alba::CalculateCurrentCost(int value) {
    currentCost = RoundToEven(currentCost * std::pow(1.015, value));
}

double Alba::GetCashPerSeconds(int atLevel) const {
    const float skins = DataMgr::Instance().main.dataAlbaDance.GetDanceSkinApplyBuff(_albaNum);
    // Sums the starting income times 1, 2, 3 and so on up to the level: with 10 at the start and a
    // skin factor of 1, level 3 earns 10 + 20 + 30 = 60.
    return std::ceil(start.startCashPerSeconds * (atLevel + 1) * atLevel * 0.5 * skins);
}

void Alba::CalculateCurrentCashPerSeconds() {
    if (IsHired()) currentCashPerSeconds = GetCashPerSeconds(level);
    SetCurrentBuff();
    DataMgr::Instance().SetCashPerSeconds();
    DataMgr::Instance().SetTotalBuff();
}

void Alba::SetCurrentBuff() {
    if (level < FIRST_BUFF_LEVEL) return;
    // Whole steps only: levels 20 to 24 give 1 and level 25 gives 2, so a tab buff of 0.05 becomes
    // 0.10.
    const int steps = (level - FIRST_BUFF_LEVEL) / LEVELS_PER_BUFF_STEP + 1;
    currentTabBuff = start.startTabBuff * steps;
    currentSecondsBuff = start.startSecondsBuff * steps;
}

void Alba::LevelUp() {
    auto& data = DataMgr::Instance();
    if (!IsHired()) Hide(false);
    ++level;
    CalculateCurrentCashPerSeconds();
    // Charges the old price, so it must come before the price is recalculated.
    data.SubtractCash(currentCost);
    CalculateCurrentCost(level);
    ++data.main.dataAlba.totalAlbaLevel;
    UIMgr::Instance().bottomBar->SetActiveQuestText();
    if (level % 10 == 0) Analytics::LogEvent(Indexed("Alba", _albaNum) + Indexed("_lv_", level));
}

void Alba::Hide(bool hide) {
    isHide = hide;
    GetNode().SetShown(!hide);
}

void Alba::ChangeSpriteOrderAsLast() {
    GetNode().BringToFront();
    // Moving one node can shift its siblings, so every part-timer's order is read again.
    for (Alba* alba : DataMgr::Instance().main.dataAlba.albaArr) alba->spriteOrder = alba->GetNode().SiblingIndex();
}

void Alba::OnDrag(Vec2 point, Vec2 delta) {
    Actor::OnDrag(point, delta);
    ChangeSpriteOrderAsLast();
}

void Alba::Speak(Vec2 feet) {
    CharacterDialog::Instance().ShowAlbaDialog(_albaNum, feet + Vec2{0, GetNode().scale.y * GetNode().size.y});
}

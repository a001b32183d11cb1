/*
 * Holds the table of quest goals: a unit for the wording, the targets by stage, and a function
 * that reads the current value from the game's state. Quest finds its goal by row index and calls
 * measure with its stage, which matters just to the card goal. TargetText and ProgressText turn
 * the same numbers into the row's texts.
 */
#include "collections/quests/quest_goals.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"

namespace {

using enum QuestGoal::Unit;

constexpr double BEGGAR_LEVEL[] = {300, 400, 500, 600};
constexpr double TOTAL_GOLD[] = {1e9, 1e11, 1e14, 1e16, 1e20};
constexpr double TOTAL_ALBA_LV[] = {100, 300, 400, 450};
constexpr double CLICK_PER_GOLD[] = {1e5, 1e7, 1e9, 1e11, 1e13};
constexpr double CLICK_PER_SECOND[] = {1e8, 1e10, 1e12, 1e16, 1e20};
// Counts within a stage's own batch of cards, not running totals, so they need not rise.
constexpr double CARD_CNT[] = {20, 20, 20, 10};
constexpr double TOWN_TIME[] = {10, 30, 100, 500, 1000};
constexpr double TOWN_ITEM_CNT[] = {10, 100, 500, 1000};

/// The first stages take the wealth cards a kind at a time, and the last takes the companies'.
double CardsCollected(int stage) {
    // With four targets, stage 3 is the one that counts companies.
    const bool companies = stage + 1 == std::ssize(CARD_CNT);
    const eCARTOON kind = companies ? eCARTOON::company : eCARTOON::wealth;
    const auto& flags = CartoonMgr::Instance().isUnlockCartoonArr[static_cast<int>(kind)];
    const auto count = static_cast<size_t>(CARD_CNT[stage]);
    // Each wealth stage starts where the one before ended: stage 1 counts cards 20 to 39.
    const size_t first = companies ? 0 : stage * count;
    int collection = 0;
    // The end is cut to the size of the list, so a batch that reaches past it counts the flags
    // that exist. An unlocked card adds one.
    for (size_t i = first; i < std::min(first + count, flags.size()); ++i) collection += flags[i];
    return collection;
}

// The stage is unused, but measure's function type requires the parameter.
double TownDaysLived(int) {
    return DataMgr::Instance().town.townTotalDay;
}

double BeggarItemsOwned(int) {
    return DataMgr::Instance().town.dataHouse.GetTotalItemCount();
}

// The position is the row's index, which also picks its quest text and picture, so a goal put in
// the middle shifts those after it. A lambda that reads a whole number states `-> double`, because
// it converts only to a function pointer with its exact return type.
constexpr QuestGoal GOALS[] = {
    {level, BEGGAR_LEVEL, [](int) -> double { return DataMgr::Instance().main.dataBeggar.beggar->level; }},
    {money, TOTAL_GOLD, [](int) { return DataMgr::Instance().cash; }},
    {level, TOTAL_ALBA_LV, [](int) -> double { return DataMgr::Instance().main.dataAlba.totalAlbaLevel; }},
    {money, CLICK_PER_GOLD, [](int) { return DataMgr::Instance().GetCashPerTabNotItem(); }},
    {money, CLICK_PER_SECOND, [](int) { return DataMgr::Instance().GetCashPerSecondsNotItem(); }},
    {cards, CARD_CNT, CardsCollected},
    {days, TOWN_TIME, TownDaysLived},
    {items, TOWN_ITEM_CNT, BeggarItemsOwned},
};

}  // namespace

std::span<const QuestGoal> QuestGoals() {
    return GOALS;
}

std::string QuestGoal::TargetText(int stage) const {
    // Cards are named by a text for the stage, as the number alone would not say which batch is
    // meant.
    if (unit == cards) return Tr("QuestAsset", stage);
    return unit == money ? ConvertUnit::SetUnitForCashWithoutUnit(targets[stage]) : NumberText(targets[stage]);
}

std::string QuestGoal::ProgressText(int stage) const {
    const double value = measure(stage);
    const double target = targets[stage];
    // Money carries its own unit names and sign, so it skips the labels below. A level reads like
    // "350 Lv/ 400 Lv", broken after the slash.
    if (unit == money) return ConvertUnit::SetUnitForCash(value) + " / \n " + ConvertUnit::SetUnitForCash(target);

    const std::string name = unit == level   ? "Lv"
                             : unit == cards ? Tr("item(s)")
                             : unit == days  ? Tr("Date")
                                             : Tr("Cnt");
    return NumberText(value) + " " + name + "/ \n " + NumberText(target) + " " + name;
}
